#include "Window.h"

#include "common/LaunchContext.h"

#include <QDir>
#include <QFile>

namespace bench {

using notification::TFrmModelo;

namespace {

const QString newA90 = QStringLiteral("X*APPEND+0-0#A90&&&@1");

} // namespace

bool QuietBoxes::show(Kind kind, const QString& text) {
    if (kind == Kind::Erro) {
        errors.append(text);
    }
    return false;
}

TFrmModelo& Program::form() const {
    return dynamic_cast<TFrmModelo&>(*window);
}

QString writeProfile(const QTemporaryDir& folder, const data::ConnectionParams& params) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("KorvaNet.ini"));
    QFile profile(path);
    if (!profile.open(QIODevice::WriteOnly)) {
        return {};
    }
    profile.write(QStringLiteral("[CONEXAO]\nHostname=%1\nDatabase=%2\nDrivername=POSTGRESQL\n"
                                 "Username=postgres\nPort=%3\n[POSTGRESQL Conversao]\n"
                                 "fmt_Date=dd/mm/yyyy\n"
                                 "To_DateTime=to_date('#1','DD/MM/YYYY')\n")
                      .arg(params.host, params.database)
                      .arg(params.port.list.first())
                      .toUtf8());
    return path;
}

std::unique_ptr<Program> startProgram(const QString& folder, const QString& profile) {
    auto program = std::make_unique<Program>();
    data::StartOptions options;
    options.recordStatements = true;
    options.profileFile = profile;
    program->conexao = data::TDMConexao::create(folder, program->boxes, options);
    if (!program->conexao) {
        return nullptr;
    }
    program->dm = std::make_unique<data::TDMConsulta>(program->connection(), program->boxes);
    // The notification form on its own: the actions measured are those of the notification page.
    auto window = std::make_unique<TFrmModelo>(*program->dm, program->boxes,
                                               common::launchContext(), QStringList{newA90});
    window->show();
    program->window = std::move(window);
    program->connection().stopRecording();
    return program;
}

void fillNewNotification(TFrmModelo& f, int numero, const QString& nascimento) {
    f.Nova_Notificacao();
    f.DBEdtNumeroNotificacao->setText(QString::number(numero));
    f.DBEdtDataNotificacao->setText(QStringLiteral("10/03/2024"));
    f.EdtNomeUnidadeNotificacao->setText(QStringLiteral("HOSPITAL DE BASE DO DISTRITO FEDERAL"));
    f.EdtCodCnes->setText(QStringLiteral("0010456"));
    f.Editus->setText(QStringLiteral("10001"));
    f.DBEdtCodUnidadeNotificacao->setText(QStringLiteral("10001"));
    f.DBEdtDataSintomas->setText(QStringLiteral("08/03/2024"));
    f.EdtNomePaciente->setText(QStringLiteral("MARIA DA SILVA"));
    f.DBEdtDataNascimento->setText(nascimento);
    f.DBEdtNumeroIdade->setText(QStringLiteral("034"));
    f.DBEdtDescricaoIdade->setText(QStringLiteral("4"));
    f.DBEdtSexo->setText(QStringLiteral("F"));
    f.DBEdtGestante->setText(QStringLiteral("5"));
    f.DBEdtRacaCor->setText(QStringLiteral("1"));
    f.EdtUFResidencia->setText(QStringLiteral("DF"));
    f.DBEdtUFResidencia->setText(QStringLiteral("53"));
    f.EdtNomeMunicipioResidencia->setText(QStringLiteral("BRASILIA"));
    f.DBEdtCodMunicipioResidencia->setText(QStringLiteral("530010"));
    f.EdtNomePais->setText(QStringLiteral("BRASIL"));
    f.DBEdtCodPais->setText(QStringLiteral("1"));
    f.setFocus(*f.DBEdtZona);
}

} // namespace bench
