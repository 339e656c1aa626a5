// SPDX-License-Identifier: GPL-3.0-or-later
// Runs vantrel-cli as a user runs it, for the command-line tests: arguments in, standard output,
// standard error and exit status out; and the file helpers those tests share.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// What a started process gave when it ended.
inline Run finished(QProcess &process)
{
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VANTREL_CLI), arguments);
    return finished(process);
}

inline QByteArray readAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
