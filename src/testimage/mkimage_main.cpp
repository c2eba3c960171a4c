// Writes an image file from a JSON description: reshaper-mkimage DESCRIPTION.json OUT
#include "testimage/test_image.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: reshaper-mkimage DESCRIPTION.json OUT\n";
        return 2;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (json.isNull()) {
        err << args[1] << ": " << parseError.errorString() << "\n";
        return 1;
    }
    reshaper::TestImage image;
    if (reshaper::Outcome ok = reshaper::TestImage::FromJson(json.object(), image); !ok) {
        err << args[1] << ": " << ok.Message << "\n";
        return 1;
    }
    if (reshaper::Outcome ok = image.Write(args[2]); !ok) {
        err << ok.Message << "\n";
        return 1;
    }
    return 0;
}
