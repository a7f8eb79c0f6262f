#pragma once

#include "conclusion/TFrmConclusao.h"
#include "notification/TFrmModelo.h"

namespace notification {

// The one place where tests reach the state a form keeps to itself. The program changes that
// state only through the form's handlers; a test seeds it here when the path that sets it is not
// what the test is about (the window being left, an outbreak key, the text a field held on
// entry), and reads here what no control shows.
struct FormProbe {
    // The record's modes and what was read or derived for it, to seed before a handler and read
    // after.
    static RecordState& record(TFrmModelo& form) { return form; }

    // The field entered last and what it held then.
    static LookupOrigin lookupOrigin(const TFrmModelo& form) { return form.lookupOrigin; }
    static QString& ValorEntrada(TFrmModelo& form) { return form.ValorEntrada; }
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

    // Process-wide, as every form of the module shares them.
    static bool FichaAberta() { return TFrmModelo::FichaAberta; }
    static bool& ChaveEmSurto() { return TFrmModelo::ChaveEmSurto; }
};

} // namespace notification
