#include "users/PruebaInicio.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"
#include "support/CajasDeCifras.h"
#include "support/RecorridoMenu.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <map>

// Every box of the program where a number is typed, found by walking the widgets of every screen
// the menu opens: each declares the kind of number it holds, and reads the same texts by the rule of
// that kind, typed key by key and given on its keypad, with whole pesos and with decimal billing.
// Leaving the box shows the number it will store; what the kind cannot hold is refused at once, the
// box keeping its text and the focus. A minus typed into any of them, in every window and state the
// screens' touches open, is kept or refused with a word. A box added to a screen falls under this
// without a change here.
namespace
{

using C = NumeroTexto::ClaseNumero;
constexpr double kNo = -1;     // refused
constexpr double kVacio = -2;  // left empty: nothing to read
constexpr double kFuera = -3;  // a text the table does not hold

// What each kind stores of a text: a quantity, pesos without and with decimals, a count, a
// percentage, a number that names something. The keypad has digits and "," only, so of "20.000" it
// types "20000"; a box that takes no "-" or letters leaves "5" of "-5" and nothing of "abc".
struct Lectura {
    double cantidad, pesosEnteros, pesosDecimales, conteo, porcentaje, identificador;
};
const std::map<QString, Lectura> kLecturas{
    {"20.000", {20000, 20000, 20000, 20000, kNo, 20000}},
    {"1.500", {1500, 1500, 1500, 1500, kNo, 1500}},
    {"0.250", {0.25, kNo, 0.25, kNo, 0.25, kNo}},
    {"0,250", {0.25, kNo, 0.25, kNo, 0.25, kNo}},
    {"2,5", {2.5, kNo, 2.5, kNo, 2.5, kNo}},
    {"20,000", {20, kNo, kNo, kNo, 20, kNo}},
    {"20.5", {20.5, kNo, 20.5, kNo, 20.5, kNo}},
    {"1.50.000", {kNo, kNo, kNo, kNo, kNo, kNo}},
    {"-5", {kNo, kNo, kNo, kNo, kNo, kNo}},
    {"abc", {kNo, kNo, kNo, kNo, kNo, kNo}},
    {"", {kVacio, kVacio, kVacio, kVacio, kVacio, kVacio}},
    // What a keypad or a box's own key filter leaves of the texts above.
    {"20000", {20000, 20000, 20000, 20000, kNo, 20000}},
    {"1500", {1500, 1500, 1500, 1500, kNo, 1500}},
    {"0250", {250, 250, 250, 250, kNo, 250}},
    {"205", {205, 205, 205, 205, kNo, 205}},
    {"25", {25, 25, 25, 25, 25, 25}}, // "2,5" in a box of digits alone
    {"150000", {150000, 150000, 150000, 150000, kNo, 150000}},
    {"5", {5, 5, 5, 5, 5, 5}},
};
const QStringList kTecleados{"20.000", "1.500", "0.250", "0,250", "2,5", "20,000",
                             "20.5",   "1.50.000", "-5", "abc",   ""};

double esperado(const QString& texto, C clase)
{
    const auto it = kLecturas.find(texto);
    if (it == kLecturas.end())
        return kFuera; // the box changed what was typed
    const Lectura& l = it->second;
    switch (clase) {
    case C::Cantidad:
        return l.cantidad;
    case C::Dinero:
        return FacturacionDecimales ? l.pesosDecimales : l.pesosEnteros;
    case C::Entero:
        return l.conteo;
    case C::Porcentaje:
        return l.porcentaje;
    case C::Clave:
        return l.identificador;
    }
    return kFuera;
}

// The number as a box shows it once left: grouped, "," and only its own decimals. Digits that name
// something stay as typed.
QString visto(double valor)
{
    const QString simple = NumeroTexto::escribirSimple(valor);
    const qsizetype coma = simple.indexOf(u',');
    return NumeroTexto::escribir(valor, coma < 0 ? 0 : int(simple.size() - coma - 1));
}

// What a key filter or a "$ " of the box left of a text: the digits and marks only.
QString cifras(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit() || c == u'.' || c == u',' || c == u'-' || c.isLetter())
            r += c;
    return r;
}

QString sinCeros(QString texto)
{
    while (texto.size() > 1 && texto.front() == u'0')
        texto.remove(0, 1);
    return texto;
}

class CajasNumero : public PruebaInicio
{
protected:
    struct Falla {
        QString donde;
        QString detalle;
    };

    // The boxes of a screen that take a number: each must have declared its kind.
    void revisar(const QString& caption, QWidget* pantalla)
    {
        for (const CajasDeCifras::Caja& c : CajasDeCifras::de(pantalla)) {
            QLineEdit* caja = c.caja;
            const bool declarada = c.declarada;
            const QString nombre = caption + " / " + c.nombre;
            if (!declarada) {
                fallas.append({nombre, "caja de número sin clase"});
                continue;
            }
            if (!declarada || !caja->isEnabled() || caja->isReadOnly() || probadasYa.contains(nombre))
                continue;
            // A box of four characters or fewer (a year, a key, an hour) keeps only what fits of the
            // texts below: its kind is declared, and what it holds is its host's to read.
            if (caja->maxLength() <= 4)
                continue;
            // A grid's cell editor shows only on its cell, where its host reads it on Enter: its kind
            // is declared, and its host's model reads it. A box in a frame that shows on a choice
            // is shown for the typing, as that choice would show it, and hidden again.
            const CajasDeCifras::EnVista vista(c, pantalla);
            if (!vista.enVista())
                continue;
            probadasYa.insert(nombre);
            const C clase = NumeroTactil::clase(caja);
            ++probadas;
            const QString antes = caja->text();
            for (const QString& t : kTecleados) {
                tecleadoEnLaCaja(nombre, caja, clase, t);
                if (NumeroTactil::vinculada(caja))
                    dadoEnElTeclado(nombre, caja, clase, t);
            }
            caja->setText(antes);
        }
    }

    // Typed key by key, then the box is left.
    void tecleadoEnLaCaja(const QString& nombre, QLineEdit* caja, C clase, const QString& texto)
    {
        const QString donde = nombre + " <- «" + texto + "» tecleado";
        caja->setFocus(Qt::OtherFocusReason);
        caja->clear();
        QTest::keyClicks(caja, texto);
        const QString escrito = caja->text();
        const double valor = esperado(cifras(escrito), clase);
        if (valor == kFuera) {
            fallas.append({donde, "la caja dejó «" + escrito + "»"});
            return;
        }
        teclado.mensajes.clear();
        // Left as a touch elsewhere leaves it; a window the platform did not make active is told so.
        const bool conFoco = caja->hasFocus();
        caja->clearFocus();
        if (!conFoco) {
            QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(caja, &fuera);
        }
        QCoreApplication::processEvents();
        // A cell's editor its host closes as it is left shows nothing more: its host reads it on Enter.
        if (!caja->isVisible())
            return;
        comprobar(donde, caja, clase, valor, escrito, teclado.mensajes.size());
    }

    // Given on the keypad a touch on the box opens, its keys only: what the keypad gives the box.
    // The box itself may be taken by its host at once (an editor that closes on its number).
    void dadoEnElTeclado(const QString& nombre, QLineEdit* caja, C clase, const QString& texto)
    {
        const QString donde = nombre + " <- «" + texto + "» en el teclado";
        caja->clear();
        teclado.teclas = texto;
        teclado.rechazos = 0;
        const bool dado = NumeroTactil::pedir(caja);
        const double valor = esperado(teclado.tecleado, clase);
        if (valor == kNo || valor == kVacio) {
            if (teclado.rechazos != 1 || dado)
                fallas.append({donde, QStringLiteral("«%1» tomado como %2")
                                          .arg(teclado.tecleado, NumeroTexto::escribirSimple(teclado.devuelto))});
        } else if (teclado.rechazos != 0 || !dado || teclado.devuelto != valor) {
            fallas.append({donde, QStringLiteral("«%1» dio %2, se esperaba %3")
                                      .arg(teclado.tecleado, NumeroTexto::escribirSimple(teclado.devuelto), visto(valor))});
        } else if (clase == C::Clave && caja->isVisible() && sinCeros(caja->text()) != sinCeros(teclado.tecleado)) {
            // Digits that name something are written as the keypad typed them, never regrouped. (The
            // invoice search drops a leading zero as it searches, "007" to "7": that rule is its own.)
            fallas.append({donde, "el teclado dejó «" + caja->text() + "»"});
        }
    }

    void comprobar(const QString& donde, QLineEdit* caja, C clase, double valor, const QString& escrito,
                   qsizetype avisos)
    {
        if (valor == kNo) {
            if (avisos == 0)
                fallas.append({donde, "se aceptó sin aviso y muestra «" + caja->text() + "»"});
            if (caja->text() != escrito)
                fallas.append({donde, "el rechazo cambió el texto a «" + caja->text() + "»"});
            if (caja->window()->focusWidget() != caja)
                fallas.append({donde, "el rechazo no devolvió el foco"});
        } else if (valor == kVacio) {
            if (avisos != 0 || !caja->text().isEmpty())
                fallas.append({donde, "una caja vacía cambió"});
        } else {
            const QString mostrado = QString(caja->text()).remove(QStringLiteral("$ "));
            if (avisos != 0)
                fallas.append({donde, "rechazado: " + teclado.textos().join(" | ")});
            else if (clase == C::Clave ? caja->text() != escrito : mostrado != visto(valor))
                fallas.append({donde, "muestra «" + caja->text() + "», se esperaba «" + visto(valor) + "»"});
        }
    }

    TecladoNumerico teclado;
    QList<Falla> fallas;
    int probadas = 0;
    QSet<QString> probadasYa;

    // A minus typed key by key into each box is kept, for the box to read as it is left, or refused
    // at once with a word: never dropped unseen, which would let "-3000" pass for 3000. A box hidden
    // in a frame that a choice shows is typed into as that choice shows it.
    void revisarSigno(const RecorridoMenu::Paso& paso)
    {
        const QString ventana = QString::fromLatin1(paso.ventana->window()->metaObject()->className());
        for (const CajasDeCifras::Caja& c : CajasDeCifras::de(paso.ventana)) {
            QLineEdit* caja = c.caja;
            const QString clave = ventana + '|' + c.nombre;
            // A hidden key (a password, a PIN) holds digits that are no amount: no sign to lose there.
            if (!caja->isEnabled() || caja->isReadOnly() || caja->echoMode() != QLineEdit::Normal ||
                probadasYa.contains(clave))
                continue;
            const CajasDeCifras::EnVista vista(c, paso.ventana);
            if (!vista.enVista())
                continue;
            probadasYa.insert(clave);
            ++probadas;
            const QString antes = caja->text();
            for (const QString& texto : {QStringLiteral("-"), QStringLiteral("-3000")}) {
                caja->setFocus(Qt::OtherFocusReason);
                caja->clear();
                const qsizetype avisos = teclado.mensajes.size();
                QTest::keyClicks(caja, texto);
                if (!caja->text().contains(u'-') && teclado.mensajes.size() == avisos)
                    fallas.append({paso.camino + " / " + c.nombre + " <- «" + texto + "»",
                                   "quedó «" + caja->text() + "» sin aviso"});
            }
            caja->setText(antes);
        }
    }

    // Every screen of the administrator's menu and every window a touch on its buttons opens,
    // `niveles` deep, each shown to `mirar`; what `mirar` found wrong fails.
    void recorrerComoAdministrador(const RecorridoMenu::Mirar& mirar, int niveles,
                                   RecorridoMenu::Alcance alcance = RecorridoMenu::Alcance::Ventanas)
    {
        SelectorArchivoFalso archivos;
        dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QString(); });
        Frmmesero& f = inicio();
        teclear(kAdministrador);
        ASSERT_TRUE(conectado());
        servicios.productos = 12; // selling needs a catalogue
        const QStringList vistas = RecorridoMenu::recorrer(f, [&](const RecorridoMenu::Paso& paso) {
            QApplication::setActiveWindow(paso.ventana->window());
            mirar(paso);
        }, niveles, alcance);
        EXPECT_GT(vistas.size(), 20);
        EXPECT_GT(probadas, 5);
        for (const Falla& falla : fallas)
            ADD_FAILURE() << falla.donde.toStdString() << ": " << falla.detalle.toStdString();
    }

    // With pesos billed whole or with decimals.
    void recorrerTodo(bool decimales)
    {
        recorrerComoAdministrador([&](const RecorridoMenu::Paso& paso) {
            // Opening a window may read the settings again: the billing asked for holds.
            FacturacionDecimales = decimales;
            revisar(paso.camino, paso.ventana);
        }, 1);
        FacturacionDecimales = false;
    }
};

TEST_P(CajasNumero, EveryNumberBoxReadsTheTypedTextByItsKindWithWholePesos)
{
    recorrerTodo(false);
}

TEST_P(CajasNumero, EveryNumberBoxReadsTheTypedTextByItsKindWithDecimalBilling)
{
    recorrerTodo(true);
}

// Every box, as deep as windows open one another and in every state a touch brings.
TEST_P(CajasNumero, EveryNumberBoxKeepsOrRefusesATypedMinusWithAWord)
{
    recorrerComoAdministrador([&](const RecorridoMenu::Paso& paso) { revisarSigno(paso); },
                              RecorridoMenu::kHastaElFondo, RecorridoMenu::Alcance::Estados);
}

INSTANCIAR_POR_MOTOR(CajasNumero);

} // namespace
