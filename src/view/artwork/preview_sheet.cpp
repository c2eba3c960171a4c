/*
 * Paints the preview sheet from a line-based text with a legend of "background" and "colour" lines
 * and "row N" headers, each followed by 40 picture lines of 144 pixel characters. The loop first
 * reads every line and collects each row's picture. Only then does it fill the image with the
 * background and paint the rows, so a colour defined below a row still applies to it. Each problem
 * goes to errors, named by where and line number, and the image is returned even when errors were
 * found.
 */
#include "view/artwork/preview_sheet.h"

#include <QHash>

namespace reshaper {

namespace {

constexpr int kRows = 4;
constexpr int kRowHeight = 40;
// Frames start at x = 3 * 16 = 48, so 9 frames of 16 pixels end exactly at the 192-pixel sheet
// width; 4 rows of 40 fill its 160-pixel height.
constexpr int kFirstFrameColumn = 3;
constexpr int kFrames = 9;
constexpr int kCellWidth = 16;
constexpr int kLineWidth = kFrames * kCellWidth;
// A '.' pixel is left in the background colour, and it can't be given a colour of its own.
constexpr QChar kBackgroundPixel = QLatin1Char('.');

// Gives an opaque colour from six hex digits; rgb is written even when false is returned, and a
// word such as "FFF" fails on its length.
bool ParseRgb(const QString &word, QRgb &rgb)
{
    bool ok = false;
    const uint value = word.toUInt(&ok, 16);
    rgb = 0xFF000000 | value;
    return ok && word.size() == 6;
}

}  // namespace

QImage PaintPreviewSheet(const QString &text, const QString &where, QStringList &errors)
{
    QImage image(kPreviewSheetWidth, kPreviewSheetHeight, QImage::Format_RGB32);
    QHash<QChar, QRgb> colours;
    QRgb background = 0;
    bool hasBackground = false;
    QList<int> rowsDrawn;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The rows' pixels are painted once the legend is complete.
    QList<QPair<int, QStringList>> pictures;
    // A row block advances at by itself, so the loop never reads its picture lines as commands.
    for (qsizetype at = 0; at < lines.size();) {
        const QString line = lines[at].trimmed();
        // The line number is 1-based: at still indexes the current line here.
        const QString place = QStringLiteral("%1 line %2").arg(where).arg(at + 1);
        // Anything after ':' is ignored, and only the words before it are matched.
        const QStringList words =
            line.section(QLatin1Char(':'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ++at;
        if (words.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (words[0] == QLatin1String("background") && words.size() == 2) {
            // A later background line replaces an earlier one, and an invalid one leaves
            // hasBackground false.
            hasBackground = ParseRgb(words[1], background);
            if (!hasBackground)
                errors << QStringLiteral("%1: 'background RRGGBB' expected").arg(place);
        } else if (words[0] == QLatin1String("colour") && words.size() == 3 &&
                   words[1].size() == 1 && words[1][0] != kBackgroundPixel) {
            QRgb rgb = 0;
            if (!ParseRgb(words[2], rgb))
                errors << QStringLiteral("%1: colour RRGGBB expected").arg(place);
            // A character given twice keeps the last colour.
            colours.insert(words[1][0], rgb);
        } else if (words[0] == QLatin1String("row") && words.size() == 2) {
            bool ok = false;
            const int row = words[1].toInt(&ok);
            // The picture lines after a rejected row header aren't consumed, so each is then
            // reported as an unknown line.
            if (!ok || row < 0 || row >= kRows) {
                errors << QStringLiteral("%1: row 0..3 expected").arg(place);
                continue;
            }
            // A duplicated row is still painted, over the earlier one wherever its pixels aren't
            // '.'.
            if (rowsDrawn.contains(row))
                errors << QStringLiteral("%1: row %2 is drawn twice").arg(place).arg(row);
            rowsDrawn << row;
            QStringList picture;
            // The next 40 lines are taken verbatim after trimming, including blank or '#' lines.
            for (int y = 0; y < kRowHeight; ++y, ++at) {
                // A picture cut short by the end of the text is painted as far as it goes.
                if (at >= lines.size()) {
                    errors
                        << QStringLiteral("%1: the picture ends after %2 lines").arg(place).arg(y);
                    break;
                }
                picture << lines[at].trimmed();
                if (picture.last().size() != kLineWidth)
                    errors << QStringLiteral("%1: picture line %2 has %3 pixels, not %4")
                                  .arg(place)
                                  .arg(y)
                                  .arg(picture.last().size())
                                  .arg(kLineWidth);
            }
            pictures.append({row, picture});
        } else {
            errors << QStringLiteral("%1: unknown line '%2'").arg(place, line);
        }
    }
    if (!hasBackground)
        errors << QStringLiteral("%1: no background colour").arg(where);
    for (int row = 0; row < kRows; ++row)
        if (!rowsDrawn.contains(row))
            errors << QStringLiteral("%1: row %2 is missing").arg(where).arg(row);

    // With no valid background line this is 0, which shows as black in RGB32.
    image.fill(background);
    for (const auto &[row, picture] : pictures) {
        for (int y = 0; y < picture.size(); ++y) {
            // Lines longer than 144 characters are clipped, and shorter ones leave the rest of the
            // row as background.
            for (int x = 0; x < qMin<qsizetype>(kLineWidth, picture[y].size()); ++x) {
                const QChar c = picture[y][x];
                if (c == kBackgroundPixel)
                    continue;
                if (!colours.contains(c)) {
                    // The message carries no coordinates, so the duplicate removal below leaves
                    // one error per row and character.
                    errors << QStringLiteral("%1: row %2 uses unknown pixel '%3'")
                                  .arg(where)
                                  .arg(row)
                                  .arg(c);
                    continue;
                }
                // For example, row 2, x 5, y 7 lands on pixel (48 + 5, 80 + 7) = (53, 87).
                image.setPixel(kFirstFrameColumn * kCellWidth + x, kRowHeight * row + y,
                               colours.value(c));
            }
        }
    }
    errors.removeDuplicates();
    return image;
}

}  // namespace reshaper
