#pragma once

#include <QColor>
#include <QWidget>

namespace gui {

// A rectangle outlined with a pen and nothing inside, for the shape controls that frame fields.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    void setPenColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_{Qt::red};
};

} // namespace gui
