#include "platform/look.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

namespace {

// Spelled out, as the style's own palette turns dark with the theme.
QPalette LightPalette()
{
    const QColor face(239, 239, 239);
    QPalette palette(face);
    palette.setColor(QPalette::Dark, face.darker(150));
    palette.setColor(QPalette::Mid, face.darker(130));
    palette.setColor(QPalette::Midlight, face.darker(118));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, face.darker(125));
    return palette;
}

// Left to itself, QIcon would need a plugin that may not be installed.
QIcon Icon()
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(QString(":/packaging/lumacord.svg")).render(&painter);
    painter.end();
    return picture;
}

} // namespace

void SetLook()
{
    // Forms are laid out to the pixel, and another style's margins would clip their captions.
    QApplication::setStyle("Fusion");
    // Their own colours are chosen for a light window.
    QApplication::setPalette(LightPalette());
    QApplication::setWindowIcon(Icon());
}
