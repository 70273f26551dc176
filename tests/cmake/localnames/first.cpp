// Fixture of the local-names check (read, never compiled): file-local names that second.cpp
// defines as well, and names that are not file-local.
#include "first.h"

namespace {
const char kShared[] = "a { brace } in a text";
int overloaded(int value)
{
    return value; // "}" in a comment
}
struct Record
{
    static int count;
    void member() {}
};
using Alias = int;
} // namespace

static void helper()
{
}

constexpr int kLimit = 4;
Q_GLOBAL_STATIC(QMutex, globalMutex)

namespace outer {
namespace {
int nested()
{
    return '{';
}
} // namespace
} // namespace outer

// Not local to the file.
const char *pointerToConst = "x";
int externalFunction()
{
    return 0;
}
int Widget::memberFunction()
{
    static int counted = 0;
    return counted;
}
const int Widget::kMemberConstant = 3;
extern const int kExported = 2;
