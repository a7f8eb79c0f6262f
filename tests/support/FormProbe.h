#pragma once

#include "conclusion/TFrmConclusao.h"
#include "notification/TFrmModelo.h"

namespace notification {

// The one place where tests reach the state a form keeps to itself. The program changes that
// state only through the form's handlers; a test seeds it here when the path that sets it is not
// what the test is about (the registers before a lookup handler, the field a lookup came from,
// the window being left, an outbreak key, the text a field held on entry), and reads here what
// no control shows.
struct FormProbe {
    // The lookup registers and the record's modes, to seed before a handler and read after.
    static RecordState& record(TFrmModelo& form) { return form; }

    // The field whose entry or lookup runs now.
    static QString& CampoConsulta(TFrmModelo& form) { return form.CampoConsulta; }
    // The window is being left.
    static bool& Saindo(TFrmModelo& form) { return form.Saindo; }
    // The program's file name, which picks the HIV/AIDS variant.
    static QString& ArquivoExecutavel(TFrmModelo& form) { return form.ArquivoExecutavel; }

    static bool SomenteLeitura(const TFrmModelo& form) { return form.SomenteLeitura; }
    static const QString& MunicipioInstalacao(const TFrmModelo& form) {
        return form.MunicipioInstalacao;
    }
    static const QString& CidAgravo(const TFrmModelo& form) { return form.CidAgravo; }
    static const QString& TipoAgravo(const TFrmModelo& form) { return form.TipoAgravo; }
    static const QString& EsferaNotificacao(const TFrmModelo& form) {
        return form.EsferaNotificacao;
    }
    static const QString& MunicipioConfigurado(const conclusion::TFrmConclusao& form) {
        return form.MunicipioConfigurado;
    }

    // Process-wide, as every form of the module shares them.
    static bool FichaAberta() { return TFrmModelo::FichaAberta; }
    static bool& ChaveEmSurto() { return TFrmModelo::ChaveEmSurto; }
    static QString& ValorEntrada() { return TFrmModelo::ValorEntrada; }
};

} // namespace notification
