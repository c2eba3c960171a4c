// Writes an image file from a JSON description: reshaper-mkimage DESCRIPTION.json OUT
#include "testimage/test_image.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // Exit code 2 means wrong usage, and 1 means the description could not be read or the image
    // could not be written, with the reason on standard error. 0 means success.
    if (args.size() != 3) {
        err << "usage: reshaper-mkimage DESCRIPTION.json OUT\n";
        return 2;
    }
    reshaper::TestImage image;
    // A failure here already names the description file.
    if (reshaper::Outcome ok = reshaper::TestImage::FromFile(args[1], image); !ok) {
        err << ok.Message << "\n";
        return 1;
    }
    if (reshaper::Outcome ok = image.Write(args[2]); !ok) {
        err << ok.Message << "\n";
        return 1;
    }
    return 0;
}
