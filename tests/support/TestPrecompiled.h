// The headers every test program parses (QTest brings in most of QtCore, QtGui and QtWidgets):
// precompiled once, for the target testsupport, and reused by every test program
// (tests/CMakeLists.txt) instead of parsed again for each. Measured per test source, a larger
// set (the whole of QtCore, QtGui and QtWidgets) cost more to load than it saved. Only toolkit
// and standard headers belong here: a header of this tree would rebuild the precompiled header,
// and with it every test, on each change.
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
