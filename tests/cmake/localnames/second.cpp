// Fixture of the local-names check (read, never compiled): see first.cpp.
#include "second.h"

namespace {
/* a block comment with a { */
const char kShared[] = "b";
QString overloaded(const QString &value)
{
    return value;
}
class Record : public QObject
{
};
using Alias = QString;
int nested()
{
    return 2;
}
} // namespace

static int helper = 1;
static constexpr int kLimit = 5;
Q_GLOBAL_STATIC(QString, globalMutex)

namespace outer {
namespace {
QString nested(int n)
{
    return QString::number(n);
}
} // namespace
} // namespace outer

const char *pointerToConst = "y";
int externalFunction()
{
    return 1;
}
int Widget::memberFunction()
{
    static int counted = 1;
    return counted;
}
const int Widget::kMemberConstant = 4;
extern const int kExported = 3;
