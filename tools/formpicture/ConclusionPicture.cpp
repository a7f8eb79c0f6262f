#include "ConclusionPicture.h"

#include "conclusion/InvestigationLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>
#include <stdexcept>
#include <string>

namespace formpicture {

namespace {

using conclusion::investigationPictureHeight;
using conclusion::investigationPictureWidth;

enum class Caption {
    Above,  // over the field, inside the box
    Left,   // beside a narrow field, on its left
    OnForm, // the form lays a label of its own over the box
};

struct Box {
    const char* field;
    Caption where;
};

// Captions and codes come from the page's table of captions.
const Box boxes[] = {
    {"DBdtDataInvestigacao", Caption::Above},
    {"DBdtClassificacaoFinal", Caption::Left},
    {"DBdtCriterioConfirmacao", Caption::Left},
    {"DBdtCasoAutoctone", Caption::Left},
    {"EdtNomeUFInfeccao", Caption::OnForm},
    {"EdtNomePaisInfeccao", Caption::OnForm},
    {"EdtNomeMunicipioInfeccao", Caption::OnForm},
    {"DBdtCodMunicipioInfeccao", Caption::OnForm},
    {"DBdtNomeDistritoInfeccao", Caption::OnForm},
    {"DBdtNomeBairroInfeccao", Caption::OnForm},
    {"DBdtDoencaTrabalho", Caption::Left},
    {"DBdtEvolucaoCaso", Caption::Left},
    {"DBdtDataObito", Caption::Above},
    {"DBdtDataEncerramento", Caption::Above},
    {"DBMemo1", Caption::Above},
};

constexpr int captionHeight = 13;
constexpr int legendHeight = 11;
const QColor ink(0x20, 0x20, 0x60);
const QColor band(0xE4, 0xE4, 0xEC);

QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QRect fieldRect(const char* name) {
    const common::ControlPlace* place = conclusion::findInvestigationPlace(name);
    if (place == nullptr) {
        throw std::logic_error(std::string("no place for ") + name);
    }
    // The picture lies at its own place in the scroll box that holds the fields.
    return QRect(place->left - conclusion::investigationPictureLeft,
                 place->top - conclusion::investigationPictureTop, place->width, place->height);
}

// The labels the form lays over the place of infection, each with the box of its field.
QRect onFormFrame(const QRect& field) {
    return QRect(field.left() - 4, field.top() - captionHeight - 8, field.width() + 8,
                 field.height() + captionHeight + 11);
}

const common::FieldCaption& captionOf(const char* name) {
    const common::FieldCaption* found = common::findByName(conclusion::investigationCaptions, name);
    if (found == nullptr) {
        throw std::logic_error(std::string("no caption for ") + name);
    }
    return *found;
}

void drawBox(QPainter& painter, const Box& box) {
    const QRect field = fieldRect(box.field);
    const common::FieldCaption& printed = captionOf(box.field);
    // The form lays its own labels over the boxes of the place of infection.
    const bool onPaper = box.where != Caption::OnForm;
    const QString caption = onPaper ? QString::fromUtf8(printed.caption) : QString();
    const QString legend =
        onPaper && printed.codes != nullptr ? QString::fromUtf8(printed.codes) : QString();
    painter.setFont(font(10, false));
    const QFontMetrics metrics(painter.font());
    const int captionWidth = metrics.horizontalAdvance(caption);
    painter.setFont(font(9, false));
    const int legendWidth =
        legend.isEmpty() ? 0 : QFontMetrics(painter.font()).horizontalAdvance(legend);

    QRect frame;
    QPoint captionAt;
    QPoint legendAt;
    switch (box.where) {
    case Caption::Above:
        frame =
            QRect(field.left() - 4, field.top() - captionHeight - 2,
                  qMax(field.width() + 8, captionWidth + 8), field.height() + captionHeight + 5);
        captionAt = QPoint(frame.left() + 3, frame.top() + 1);
        break;
    case Caption::Left: {
        const int textWidth = qMax(captionWidth, legendWidth);
        const int height = legend.isEmpty() ? field.height() + 6 : captionHeight + legendHeight;
        frame = QRect(field.left() - textWidth - 10, field.top() - 4,
                      textWidth + field.width() + 14, height);
        captionAt = QPoint(frame.left() + 3, frame.top() + 1);
        legendAt = QPoint(frame.left() + 3, frame.top() + captionHeight);
        break;
    }
    case Caption::OnForm:
        frame = onFormFrame(field);
        break;
    }
    frame = frame.intersected(
        QRect(1, 1, investigationPictureWidth - 3, investigationPictureHeight - 3));

    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    painter.setFont(font(10, false));
    painter.drawText(QRect(captionAt, QSize(captionWidth + 2, captionHeight)), Qt::AlignLeft,
                     caption);
    if (!legend.isEmpty()) {
        painter.setFont(font(9, false));
        painter.drawText(QRect(legendAt, QSize(legendWidth + 2, legendHeight)), Qt::AlignLeft,
                         legend);
    }
    painter.setPen(QPen(band.darker(115), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field.adjusted(-1, -1, 0, 0));
}

void drawBand(QPainter& painter, const QRect& area, const QString& title, int pixelSize) {
    painter.setPen(QPen(ink, 1));
    painter.setBrush(band);
    painter.drawRect(area);
    painter.setFont(font(pixelSize, true));
    painter.drawText(area.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
}

} // namespace

QImage drawConclusionPicture() {
    QImage image(investigationPictureWidth, investigationPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(ink, 2));
    painter.drawRect(QRect(1, 1, investigationPictureWidth - 3, investigationPictureHeight - 3));

    drawBand(painter, QRect(4, 48, 300, 16), QStringLiteral("Local Provável de Infecção"), 11);
    drawBand(painter, QRect(4, 226, investigationPictureWidth - 10, 30),
             QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 14);
    for (const Box& box : boxes) {
        drawBox(painter, box);
    }
    return image;
}

} // namespace formpicture
