// SPDX-License-Identifier: GPL-3.0-or-later
// What the port system's two sides share: the doctor's line format and the order of COM names.
#include "seriallink/device/portsystem.h"

namespace {

// The number of a COM name ("COM10" is 10); -1 for a name that is not COMn.
int comNumber(const QString &name)
{
    if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return -1;
    bool ok = false;
    const int n = name.mid(3).toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

} // namespace

QString ListSerialPorts()
{
    return SystemSerialPorts().join(QLatin1Char(','));
}

bool ComPortBefore(const QString &a, const QString &b)
{
    const int na = comNumber(a), nb = comNumber(b);
    if ((na < 0) != (nb < 0))
        return na >= 0;
    if (na != nb)
        return na < nb;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

std::string FormatCheck(const CheckResult &check)
{
    if (check.status == CheckStatus::Ok)
        return "ok    " + check.text;
    const char end = check.text.empty() ? '.' : check.text.back();
    const std::string sentence = check.text + (end == '.' || end == '!' ? "" : ".");
    return (check.status == CheckStatus::Warn ? "warn  " : "fail  ") + sentence
        + " Fix: " + check.fix;
}
