#include "support/TimeScale.h"

#include <QString>
#include <QtGlobal>

namespace {
// The sanitizers make code several times slower (shadow memory, checks on every access).
constexpr double kSanitizerFactor = 3.0;
// qemu-arm runs our programs about five to ten times slower than the host.
constexpr double kEmulatorFactor = 8.0;

bool sanitizedBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

double computeFactor()
{
    bool ok = false;
    const double given = qEnvironmentVariable("UI_TEST_TIME_SCALE").toDouble(&ok);
    if (ok && given > 0)
        return given;
    double f = 1.0;
    if (sanitizedBuild())
        f *= kSanitizerFactor;
    if (!qEnvironmentVariableIsEmpty("UI_TEST_EMULATOR"))
        f *= kEmulatorFactor;
    return f;
}
} // namespace

double TimeScale::factor()
{
    static const double f = computeFactor();
    return f;
}

qint64 TimeScale::ms(qint64 ceilingMs)
{
    return qint64(double(ceilingMs) * factor() + 0.5);
}

double TimeScale::cpuMs(double ceilingMs)
{
    return ceilingMs * factor();
}
