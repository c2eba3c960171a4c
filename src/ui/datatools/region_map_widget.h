#pragma once

#include <QImage>
#include <QWidget>

namespace reshaper {

/** Shows the map of the data region and tells which offset the mouse points at. */
class RegionMapWidget : public QWidget {
    Q_OBJECT
public:
    explicit RegionMapWidget(QImage map, QWidget *parent = nullptr);
    QSize sizeHint() const override { return m_map.size(); }
    const QImage &Map() const { return m_map; }

Q_SIGNALS:
    /** The mouse is over \a offset, or -1 when it left the region. */
    void Hovered(qint64 offset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QImage m_map;
};

}  // namespace reshaper
