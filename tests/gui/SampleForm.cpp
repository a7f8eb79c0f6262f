#include "SampleForm.h"

#include "ui/Colors.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace guitest {

namespace {

const ui::Font BoldNavy{true, ui::clNavy};

ui::Edit& addEdit(ui::Form& form, ui::Kind kind, const QString& name, ui::Control& parent,
                  const QRect& geometry, int maxLength) {
    auto& edit = form.add<ui::Edit>(kind, name, &parent);
    edit.setGeometry(geometry);
    edit.setMaxLength(maxLength);
    edit.setFont(BoldNavy);
    edit.setColor(ui::HighlightOther);
    return edit;
}

} // namespace

SampleForm::SampleForm()
    : salvar(form.add<ui::Control>(ui::Kind::SpeedButton, QStringLiteral("BtBtnSalvar"))),
      sair(form.add<ui::Control>(ui::Kind::SpeedButton, QStringLiteral("BtBtnSair"))),
      duplicidade(form.add<ui::CheckBox>(QStringLiteral("DBChckBxDuplicidade"))),
      fluxoRetorno(form.add<ui::Control>(ui::Kind::Label, QStringLiteral("LblFluxoRetorno"))),
      pages(form.add<ui::PageControl>(QStringLiteral("PageControl1"))),
      notificacao(form.add<ui::TabSheet>(QStringLiteral("TabSheet1"), pages)),
      investigacao(form.add<ui::TabSheet>(QStringLiteral("TabSheet2"), pages)),
      scroll1(
          form.add<ui::Control>(ui::Kind::ScrollBox, QStringLiteral("ScrollBox1"), &notificacao)),
      picture(form.add<ui::Control>(ui::Kind::Image, QStringLiteral("imgNotificacao"), &scroll1)),
      nomeLabel(
          form.add<ui::Control>(ui::Kind::Label, QStringLiteral("LblNomePaciente"), &scroll1)),
      numero(addEdit(form, ui::Kind::Edit, QStringLiteral("DBEdtNumeroNotificacao"), scroll1,
                     {626, 21, 118, 21}, 7)),
      nome(addEdit(form, ui::Kind::Edit, QStringLiteral("EdtNomePaciente"), scroll1,
                   {52, 253, 495, 19}, 10)),
      sexo(addEdit(form, ui::Kind::Edit, QStringLiteral("DBEdtSexo"), scroll1, {286, 283, 14, 19},
                   1)),
      shape(form.add<ui::Control>(ui::Kind::Shape, QStringLiteral("ShapeBairro"), &scroll1)),
      cep(addEdit(form, ui::Kind::MaskedEdit, QStringLiteral("MskEdtCEP"), scroll1,
                  {644, 531, 70, 19}, 10)),
      scroll2(
          form.add<ui::Control>(ui::Kind::ScrollBox, QStringLiteral("ScrollBox2"), &investigacao)),
      observacao(form.add<ui::Edit>(ui::Kind::Memo, QStringLiteral("MemObservacao"), &scroll2)),
      dataInvestigacao(addEdit(form, ui::Kind::Edit, QStringLiteral("DBEdtDataInvestigacao"),
                               scroll2, {40, 140, 80, 19}, 10)),
      menu(form.add<ui::PopupMenu>(QStringLiteral("PopupMenu1"))),
      economico(form.add<ui::MenuItem>(QStringLiteral("Economico1"), menu)),
      normal(form.add<ui::MenuItem>(QStringLiteral("Normal1"), menu)),
      timer(form.add<ui::Timer>(QStringLiteral("Timer1"))) {
    form.setCaption(QStringLiteral("Notificação - amostra"));
    form.setGeometry({10, 10, 795, 578});

    salvar.setGeometry(0, 0, 80, 25);
    salvar.setText(QStringLiteral("&Salvar"));
    sair.setGeometry(320, 0, 80, 25);
    sair.setText(QStringLiteral("Sai&r"));
    sair.setHint(QStringLiteral("Fecha a tela de notificação/investigação"));
    duplicidade.setGeometry(488, 5, 273, 17);
    duplicidade.setText(QStringLiteral("Não listar como duplicidade"));
    fluxoRetorno.setGeometry(700, 26, 80, 14);
    fluxoRetorno.setText(QStringLiteral("Município"));
    fluxoRetorno.setFont(ui::Font{true, ui::clRed});

    pages.setGeometry(0, 44, 785, 530);
    pages.setFont(ui::Font{true, ui::clMaroon});
    notificacao.setText(QStringLiteral("Notificação"));
    investigacao.setText(QStringLiteral("Investigação"));

    picture.setGeometry(0, 0, 756, 585);
    picture.setPicture(QStringLiteral("Notificacao.bmp"));
    nomeLabel.setGeometry(56, 238, 200, 14);
    nomeLabel.setText(QStringLiteral("Nome do paciente"));
    numero.setColor(0xFFFFFF);
    nome.setCharCase(ui::CharCase::Upper);
    sexo.setCharCase(ui::CharCase::Upper);
    shape.setGeometry(280, 279, 26, 27);
    cep.setMask(QStringLiteral("99.999-999;0; "));

    observacao.setGeometry(40, 20, 400, 100);
    observacao.setText(QStringLiteral("Primeira linha\r\nSegunda linha"));

    economico.setText(QStringLiteral("Econômico"));
    normal.setText(QStringLiteral("Normal"));
    timer.setInterval(100);

    form.installHighlighter();
}

bool SampleForm::writePicture(const QString& folder) {
    QImage image(756, 585, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 240));
    QPainter painter(&image);
    painter.setPen(QColor(40, 40, 40));
    painter.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    painter.drawText(QRect(20, 20, 500, 40), Qt::AlignLeft,
                     QStringLiteral("FICHA DE NOTIFICAÇÃO (amostra)"));
    painter.setFont(QFont(QStringLiteral("Arial"), 7));
    const QList<QPair<QRect, QString>> boxes = {
        {{620, 5, 130, 40}, QStringLiteral("Nº")},
        {{45, 236, 510, 40}, QString()},
        {{275, 270, 40, 40}, QStringLiteral("Sexo")},
        {{635, 515, 90, 40}, QStringLiteral("CEP")},
    };
    for (const auto& [box, caption] : boxes) {
        painter.drawRect(box);
        painter.drawText(box.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption);
    }
    painter.end();
    return image.save(QDir(folder).filePath(QStringLiteral("notificacao.bmp")));
}

} // namespace guitest
