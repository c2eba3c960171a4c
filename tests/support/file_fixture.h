#pragma once

// Whole files written and read by the tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace reshaper::testing {

inline void WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

inline QByteArray ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace reshaper::testing
