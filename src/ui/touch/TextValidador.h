#pragma once

#include "foundation/base/NumeroTexto.h"

#include <QVariantMap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QKeyEvent;
class QFocusEvent;

// The standard one-line input box. A grey hint shows inside it while it is empty, and its type
// decides which keys it takes and how it formats what was typed:
//   0 free text; 1 a number grouped by thousands while typing (decimals kept as typed: the box never
//   turns "0,5" into another number; the host's rule decides whether it takes them); 2 a number or a range "15-20",
//   checked when the box is left; 3 a number as typed; 4 money; 5 a key shown as "X".
class TextValidador : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
public:
    enum Tipo { Libre = 0, Entero = 1, Rango = 2, Numero = 3, Moneda = 4, Clave = 5 };

    explicit TextValidador(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The text without the blanks around it.
    QString Text() const;
    void setText(const QString& texto);
    int tipo() const { return m_tipo; }
    void setTipo(int tipo);

    // Declares the kind of number the box holds: the box then reads its text under the kind's rule
    // when it is left, refusing at once what the kind cannot hold, and its keypad reads the same way.
    void declararClase(NumeroTexto::ClaseNumero clase);

    // The input box itself, for hosts that place or style it (the grid's cell editor).
    QLineEdit* TextPrincipal() const { return m_texto; }

    // The settings kept with the host window: "Text", "Caption" and "Tipo".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

signals:
    // After every change of the text, also when the program sets it; after the formatting.
    void Change();
    // For every character typed, after the type's own filter: 0 drops the character, another code
    // is typed instead.
    void KeyPress(int& KeyAscii);
    void LostFocus();
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    friend class EntradaValidada;
    void cambio();
    bool tecla(QKeyEvent* e);
    void salida(QFocusEvent* e);
    void entrada();
    void aplicarMascara();

    QLineEdit* m_texto;
    QLabel* m_hint;
    QString m_caption;
    QString m_guardado;
    int m_tipo = Libre;
    // The "." of the text were written by the person, not placed by the box's grouping.
    bool m_marcasPropias = false;
    bool m_formateando = false;
    // The keypad a touch opens was bound by the box for its number type: it takes the caption.
    bool m_tecladoPropio = false;
};
