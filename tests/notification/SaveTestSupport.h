#pragma once

#include "FormTestSupport.h"

namespace notificationtest {

// A new notification of a disease with every field of the page filled as the field rules leave
// them, ready to be saved: number 1234 of 10/03/2009 in Brasília, unit 10001, patient ANA ÑU.
class SaveTest : public FormTest {
protected:
    static QString launchArgument(const QString& disease) {
        return "X*APPEND+0-0#" + disease + "&&&@1";
    }

    TFrmModelo& newNotification(const QString& disease = QStringLiteral("A90")) {
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 12), QTime(10, 0)));
        TFrmModelo& f = launch({launchArgument(disease)});
        fill(f);
        // The number's exit rule runs now; the zone's, which the save runs, accepts an empty zone.
        f.setFocus(*f.DBEdtZona);
        boxes.clearShown();
        return f;
    }

    static void fill(TFrmModelo& f) {
        f.DBEdtNumeroNotificacao->setText("1234");
        f.DBEdtDataNotificacao->setText("10/03/2009");
        f.EdtNomeUnidadeNotificacao->setText("HOSPITAL REGIONAL");
        f.EdtCodCnes->setText("1234567");
        f.Editus->setText("10001");
        f.DBEdtCodUnidadeNotificacao->setText("10001");
        f.DBEdtDataSintomas->setText("08/03/2009");
        f.EdtNomePaciente->setText("ANA ÑU");
        f.DBEdtDataNascimento->setText("15/06/1980");
        f.DBEdtNumeroIdade->setText("028");
        f.DBEdtDescricaoIdade->setText("4");
        f.DBEdtSexo->setText("M");
        f.DBEdtRacaCor->setText("1");
        f.EdtNomeMae->setText("MARIA");
        f.EdtUFResidencia->setText("DF");
        f.DBEdtUFResidencia->setText("53");
        f.EdtNomeMunicipioResidencia->setText("BRASILIA");
        f.DBEdtCodMunicipioResidencia->setText("530010");
        f.EdtNumeroResidencia->setText("12");
        f.EdtComplemento->setText("CASA 2");
        f.MskEdtCEP->setText("70000000");
        f.EdtDDD->setText("61");
        f.EdtTelefone->setText("99");
        f.EdtNomePais->setText("BRASIL");
        f.DBEdtCodPais->setText("1");
    }

    // A column of the stored notification 0001234, as text; "NULL" for NULL, "" when no row.
    QString stored(const QString& column) const {
        return db.scalar("select coalesce(" + column +
                         "::text, 'NULL') from dbkorva.tb_notificacao"
                         " where nu_notificacao = '0001234'");
    }

    QString storedCount() const { return db.scalar("select count(*) from dbkorva.tb_notificacao"); }

    static inline const QString saved =
        QStringLiteral("Informação: Gravação da Notificação realizada com sucesso.");
};

} // namespace notificationtest
