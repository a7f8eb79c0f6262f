#include "NotificationPicture.h"

#include "notification/PageLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>
#include <stdexcept>
#include <vector>

namespace formpicture {

namespace {

struct Box {
    std::vector<const char*> fields;
    // The form's own label over the caption, when it has one: the box makes room for it.
    const char* label = nullptr;
    // The form shows the caption with a label of its own at the caption's place.
    bool captionOnForm = false;
    // The caption of a box of labels; a box of fields prints its first field's caption.
    const char* caption = nullptr;
};

const std::vector<Box> boxes = {
    {{"DBEdtNumeroNotificacao"}},
    {{"DBdtSemanaEpidemiologicaNotificacao", "DBdtSemanaEpidemiologicaPrimeirosSintomas"},
     "LblSemanaEpidemiologica"},
    {{"lblNomeAgravo"}, nullptr, false, "Agravo/doença"},
    {{"lblCodAgravo"}, nullptr, false, "Código (CID10)"},
    {{"DBEdtDataNotificacao"}},
    {{"EdtUFNotificacao"}, "LblUFNotificacao"},
    {{"EdtNomeMunicipioNotificacao"}, "LblMunicipioNotificacao"},
    {{"DBEdtCodMunicipioNotificacao"}, "LblCodMunicipioNotificacao"},
    {{"EdtNomeUnidadeNotificacao"}, "LblUnidadeNotificacao"},
    {{"EdtCodCnes"}, "LblCodUnidadeNotificacao"},
    {{"DBEdtDataSintomas"}, "LblDataSintomas"},
    {{"EdtNomePaciente"}},
    {{"DBEdtDataNascimento"}},
    {{"DBEdtNumeroIdade", "DBEdtDescricaoIdade"}},
    {{"DBEdtSexo"}},
    {{"DBEdtGestante"}},
    {{"DBEdtRacaCor"}},
    {{"DBEdtEscolaridade"}},
    {{"DBEdtNumeroCartaoSUS"}},
    {{"EdtNomeMae"}},
    {{"EdtUFResidencia"}},
    {{"EdtNomeMunicipioResidencia"}},
    {{"DBEdtCodMunicipioResidencia"}},
    {{"DBEdtDistrito"}},
    {{"DBEdtNomeBairro"}, nullptr, true},
    {{"DBEdtNomeLogradouro"}, nullptr, true},
    {{"DBEdtCodLogradouro"}},
    {{"EdtNumeroResidencia"}},
    {{"EdtComplemento"}},
    {{"EdtGeocampo1"}, nullptr, true},
    {{"EdtGeocampo2"}, nullptr, true},
    {{"EdtReferencia"}},
    {{"MskEdtCEP"}},
    {{"EdtDDD", "EdtTelefone"}},
    {{"DBEdtZona"}},
    {{"EdtNomePais"}},
};

// Fields narrower than this get their caption beside them, like the code boxes of paper forms.
constexpr int narrowField = 30;
constexpr int captionHeight = 13;
constexpr int sectionStripRight = 34;
constexpr int notificationSectionTop = 58;
constexpr int residenceSectionTop = 404;
const QColor ink(0x20, 0x20, 0x60);
const QColor band(0xE4, 0xE4, 0xEC);

const common::ControlPlace& place(const char* name) {
    const common::ControlPlace* found = notification::findPlace(name);
    if (found == nullptr) {
        throw std::logic_error(std::string("no place for ") + name);
    }
    return *found;
}

QRect fieldRect(const Box& box) {
    QRect united;
    for (const char* name : box.fields) {
        const common::ControlPlace& field = place(name);
        united |= QRect(field.left, field.top, field.width, notification::fieldHeight);
    }
    return united;
}

QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QString captionOf(const Box& box) {
    if (box.caption != nullptr) {
        return QString::fromUtf8(box.caption);
    }
    const common::FieldCaption* found =
        common::findByName(notification::pageCaptions, box.fields.front());
    if (found == nullptr) {
        throw std::logic_error(std::string("no caption for ") + box.fields.front());
    }
    return QString::fromUtf8(found->caption);
}

void drawBox(QPainter& painter, const Box& box) {
    const QString caption = captionOf(box);
    const QRect field = fieldRect(box);
    painter.setFont(font(10, false));
    const int captionWidth = QFontMetrics(painter.font()).horizontalAdvance(caption);

    QRect frame;
    QPoint captionAt;
    const bool besideFits = field.left() - captionWidth - 10 > sectionStripRight + 2;
    if (field.width() < narrowField && besideFits) {
        frame = QRect(field.left() - captionWidth - 10, field.top() - 3,
                      captionWidth + field.width() + 14, field.height() + 6);
        captionAt = QPoint(frame.left() + 3, field.top() + 2);
    } else {
        frame =
            QRect(field.left() - 4, field.top() - captionHeight - 2,
                  qMax(field.width() + 8, captionWidth + 8), field.height() + captionHeight + 4);
        captionAt = QPoint(frame.left() + 3, frame.top() + 1);
    }
    if (box.label != nullptr) {
        const common::ControlPlace& label = place(box.label);
        captionAt = QPoint(label.left, label.top);
        frame |= QRect(label.left - 3, label.top - 1, captionWidth + 6, captionHeight);
    }
    frame = frame.intersected(
        QRect(sectionStripRight + 2, 2, pictureWidth - sectionStripRight - 5, pictureHeight - 4));

    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    // A field with a label of its own gets its caption from the label, not from the paper.
    if (box.label == nullptr && !box.captionOnForm) {
        painter.drawText(QRect(captionAt, QSize(captionWidth + 2, captionHeight)), Qt::AlignLeft,
                         caption);
    }
    painter.setPen(QPen(band.darker(115), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field.adjusted(-1, -1, 0, 0));
}

void drawSection(QPainter& painter, const QString& caption, int top, int bottom) {
    const QRect strip(4, top, sectionStripRight - 4, bottom - top);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(band);
    painter.drawRect(strip);
    painter.save();
    painter.translate(strip.center());
    painter.rotate(-90);
    painter.setFont(font(12, true));
    const QRect rotated(-strip.height() / 2, -strip.width() / 2, strip.height(), strip.width());
    painter.drawText(rotated, Qt::AlignCenter, caption);
    painter.restore();
}

void drawTitle(QPainter& painter) {
    const QRect title(4, 6, 540, 44);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(band);
    painter.drawRect(title);
    painter.setFont(font(20, true));
    painter.drawText(title, Qt::AlignCenter, QStringLiteral("FICHA DE NOTIFICAÇÃO"));
}

} // namespace

QImage drawNotificationPicture() {
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(ink, 2));
    painter.drawRect(QRect(1, 1, pictureWidth - 3, pictureHeight - 3));

    drawTitle(painter);
    drawSection(painter, QStringLiteral("Notificação Individual"), notificationSectionTop,
                residenceSectionTop - 4);
    drawSection(painter, QStringLiteral("Dados de Residência"), residenceSectionTop,
                pictureHeight - 4);
    for (const Box& box : boxes) {
        drawBox(painter, box);
    }
    return image;
}

} // namespace formpicture
