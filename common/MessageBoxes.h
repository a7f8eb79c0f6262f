#pragma once

#include <QString>

namespace common {

// Every message the user sees goes through these four boxes. The Qt view shows real modal boxes;
// tests and the scenario runner record them and answer confirmations from a script.
class MessageBoxes {
public:
    enum class Kind { Confirmacao, Atencao, Informacao, Erro };

    // "Confirmação", "Atenção", "Informação", "Erro".
    static QString title(Kind kind);

    // True when the user answers Yes.
    bool MsgConfirmacao(const QString& text);
    // Shows nothing when the text is empty or blanks only; otherwise the text as given.
    void MsgAtencao(const QString& text);
    void MsgInformacao(const QString& text);
    void MsgErro(const QString& text);

    // How many boxes have been shown so far: a step that showed one has told the user something.
    int shownCount() const { return shownCount_; }

    virtual ~MessageBoxes();

protected:
    // Blocks until the box is closed; the result is the answer of a Confirmacao, ignored otherwise.
    virtual bool show(Kind kind, const QString& text) = 0;

private:
    bool count(Kind kind, const QString& text);
    int shownCount_ = 0;
};

} // namespace common
