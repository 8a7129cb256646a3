#pragma once

#include "foundation/base/NumeroTexto.h"

#include <QObject>

class QLineEdit;

// Lets only what the box's kind of number may hold into a text box: digits alone where the digits
// name something (a document, a code, an invoice number), kept as typed; digits, "." and "," where
// it holds a quantity or a percentage. Editing and moving keys (arrows, delete, tab, shortcuts)
// pass as usual.
class FiltroTeclaNumerica : public QObject
{
    Q_OBJECT
public:
    static void instalar(QLineEdit* caja, NumeroTexto::ClaseNumero clase);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    FiltroTeclaNumerica(QObject* padre, NumeroTexto::ClaseNumero clase) : QObject(padre), m_clase(clase) {}

    NumeroTexto::ClaseNumero m_clase;
};
