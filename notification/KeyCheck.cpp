#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace notification {

namespace {

const QString aids = QStringLiteral("B24");
const QString existeCrianca =
    QStringLiteral("Já existe notificação para AIDS CRIANÇA com estas mesmas chaves. Redigite o "
                   "caso com chaves diferentes");
const QString existeAdulto =
    QStringLiteral("Já existe notificação para AIDS ADULTO com estas mesmas chaves. Redigite o "
                   "caso com chaves diferentes");

} // namespace

// The HIV/AIDS module ships as two executables of one program: the adult one has its own name.
bool TFrmModelo::isAdultAidsVariant() const {
    QString arquivo = ArquivoExecutavel;
    if (arquivo.isEmpty() && QCoreApplication::instance() != nullptr) {
        arquivo = QCoreApplication::applicationFilePath();
    }
    return QFileInfo(arquivo).completeBaseName().compare(QLatin1String("BRUMEXA"),
                                                         Qt::CaseInsensitive) == 0;
}

void TFrmModelo::VerificaChaveNotificacao() {
    const QString numero = DBEdtNumeroNotificacao->text();
    const QString dataNotificacao = DBEdtDataNotificacao->text();
    const QString municipio = DBEdtCodMunicipioNotificacao->text();
    if (numero.isEmpty() || dataNotificacao.isEmpty() || municipio.isEmpty()) {
        return;
    }
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    selecao.close();
    selecao.setSql({"select nu_notificacao, tp_suspeita,tp_notificacao from " +
                        dm_.tables()[data::Table::Notificacao],
                    QStringLiteral("where co_cid = :co_cid"),
                    QStringLiteral("and nu_notificacao = :nu_notificacao"),
                    QStringLiteral("and dt_notificacao = :dt_notificacao"),
                    QStringLiteral("and co_municipio_notificacao = :co_municipio_notificacao")});
    selecao.setParam(QStringLiteral("co_cid"), launch_.CodigoAgravo);
    selecao.setParam(QStringLiteral("nu_notificacao"), numero);
    selecao.setParam(QStringLiteral("dt_notificacao"), dataNotificacao);
    selecao.setParam(QStringLiteral("co_municipio_notificacao"), municipio);
    selecao.open();

    if (!selecao.isEmpty()) {
        if (selecao.text(QStringLiteral("tp_notificacao")) == QLatin1String("3")) {
            refuseKey(QStringLiteral("Notificação já registrada em Surto."), false);
            ChaveEmSurto = true;
            return;
        }
        if (launch_.CodigoAgravo == aids) {
            const QString suspeita = selecao.text(QStringLiteral("tp_suspeita"));
            if (isAdultAidsVariant() && suspeita == QLatin1String("1")) {
                refuseKey(existeCrianca, true);
                return;
            }
            if (!isAdultAidsVariant() && suspeita == QLatin1String("2")) {
                refuseKey(existeAdulto, true);
                return;
            }
        }
        if (launch_.ModoOperacao == QLatin1String("EDIT")) {
            Carrega_Notificacao();
        } else if (boxes_.MsgConfirmacao(
                       QStringLiteral("Notificação já cadastrada. Deseja carregá-la?"))) {
            Carrega_Notificacao();
        } else {
            TFrmModelo::BtBtnCancelarClick();
        }
    } else if (launch_.ModoOperacao == QLatin1String("EDIT")) {
        refuseLaunchedKey();
    }
    FormDblClick();
}

// The launcher named a notification this window cannot open: the user hears why, and a new
// notification is started, as when loading is declined.
void TFrmModelo::refuseLaunchedKey() {
    const QString numero = DBEdtNumeroNotificacao->text();
    const QString dataNotificacao = DBEdtDataNotificacao->text();
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    selecao.close();
    selecao.setSql({"select co_cid from " + dm_.tables()[data::Table::Notificacao],
                    QStringLiteral("where nu_notificacao = :nu_notificacao"),
                    QStringLiteral("and dt_notificacao = :dt_notificacao"),
                    QStringLiteral("and co_municipio_notificacao = :co_municipio_notificacao")});
    selecao.setParam(QStringLiteral("nu_notificacao"), numero);
    selecao.setParam(QStringLiteral("dt_notificacao"), dataNotificacao);
    selecao.setParam(QStringLiteral("co_municipio_notificacao"),
                     DBEdtCodMunicipioNotificacao->text());
    selecao.open();
    const QString outroAgravo =
        selecao.isEmpty() ? QString() : selecao.text(QStringLiteral("co_cid"));
    selecao.close();
    boxes_.MsgAtencao(
        outroAgravo.isEmpty()
            ? QStringLiteral("A notificação %1 de %2 não foi encontrada.")
                  .arg(numero, dataNotificacao)
            : QStringLiteral("A notificação %1 de %2 é do agravo %3 e não pode ser aberta aqui.")
                  .arg(numero, dataNotificacao, outroAgravo));
    TFrmModelo::BtBtnCancelarClick();
}

// The typed number and date go, from the edits and so from the record: the user must type
// another key.
void TFrmModelo::refuseKey(const QString& message, bool focusNumber) {
    boxes_.MsgAtencao(message);
    DBEdtNumeroNotificacao->setText(QString());
    DBEdtDataNotificacao->setText(QString());
    if (focusNumber) {
        setFocus(*DBEdtNumeroNotificacao);
    }
}

} // namespace notification
