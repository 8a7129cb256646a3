#include "users/PruebaInicio.h"

#include "app/FuentesPrograma.h"
#include "foundation/base/NumeroTexto.h"
#include "ui/grid/FuentesListas.h"
#include "settings/VariablesGlobales.h"
#include "support/CajasDeCifras.h"
#include "support/FotoBaseDatos.h"
#include "support/RecorridoMenu.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "catalogue/DAO_Productos.h"
#include "settings/DAO_XX0100.h"
#include "inventory/panel/EditorInsumo.h"
#include "parties/panel/ReservasModelo.h"
#include "screens/catalogue/DialogAcompanamientos.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/inventory/DialogAdInvt.h"
#include "screens/users/FrmAsigMetas.h"
#include "ui/grid/FlexGrid.h"
#include "screens/ordering/DialogConfigMesas.h"
#include "screens/parties/FrmReservas.h"
#include "screens/parties/dlgProveedor.h"
#include "parties/panel/ProveedorModelo.h"
#include "support/CuentaDeVenta.h"
#include "support/ProductoDeVenta.h"
#include "ui/grid/TextSearch.h"
#include "screens/users/FrmAcceso.h"
#include "screens/users/TablaOpciones.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/NumeroTactil.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

// What each window stores of the numbers typed into it. Every box where a number is typed, found by
// walking the screens of the menu and every window and state their touches open, as deep as they
// go, is given a number of its own on its keypad, with a leading zero ("031137"); the window is saved as a person saves it, and what
// it wrote is found in the database and read by what the store is: a number column holds the
// number (31137, never 31,137), a text holds the digits as typed (a document, a code, a range keep
// "031137", never "31.137" or "31137"). The box's own idea of its kind plays no part here. A window
// that checks what is typed against stored data (a return against the invoice that sold the product)
// finds that data made beforehand through the program's own models and stores, and its boxes are
// given digits those checks let through. Each box that took no number, or whose number the saving
// window dropped, fails by its window and name.
namespace
{

// The digits of a value, leading zeros and a tail of zero decimals dropped: how a number is found
// wherever it landed, read right or wrong ("31.137", 31,137, "031137", "31.137,00" and 31137 all
// give "31137").
QString huella(QString texto)
{
    static const QRegularExpression decimalesCero(QStringLiteral(",0*$"));
    texto.remove(decimalesCero);
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    while (r.startsWith(u'0'))
        r.remove(0, 1);
    return r;
}

QString huella(const QVariant& valor)
{
    return NumeroTexto::esTipoNumerico(valor) ? huella(NumeroTexto::escribirSimple(valor.toDouble()))
                                              : huella(valor.toString());
}

// The button a person touches to keep what the window holds.
QAbstractButton* botonGuardar(QWidget* ventana)
{
    static const QRegularExpression guardar(QStringLiteral("^\\s*(Grabar|Guardar|Aceptar)\\b"));
    for (const QString& preferido : {QStringLiteral("Grabar"), QStringLiteral("Guardar"), QStringLiteral("Aceptar")})
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || !b->isVisible() || !b->isEnabled())
                continue;
            const QString texto = QString(b->text()).remove(u'&').simplified();
            if (texto.startsWith(preferido) && guardar.match(texto).hasMatch())
                return b;
        }
    return nullptr;
}

// A touch on the window's button captioned `texto`; false when it has none in sight.
bool tocar(QWidget* ventana, const QString& texto)
{
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && QString(b->text()).remove(u'&').simplified() == texto) {
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return true;
        }
    return false;
}

// The supply made beforehand for the windows that need one chosen (a recipe's, a side dish's), bought
// by the unit and counted in the inventory list that comes with the program.
const QString kInsumo = QStringLiteral("HUEVO");
const QString kListaInventario = QStringLiteral("GENERAL");
// The reservation made beforehand for the day, which the consult page finds in the day's list.
const QString kReservaConsulta = QStringLiteral("RESERVA CONSULTA");

// The quantity the first line of a list of lines shows (its third column); empty with no line.
QString cantidadPrimeraFila(const QTableWidget* lineas)
{
    const QTableWidgetItem* cantidad = lineas->item(0, 2);
    return cantidad ? cantidad->text() : QStringLiteral("");
}

// A touch on a cell of the grid, on the first of its columns from `col` on that shows.
void tocarCelda(FlexGrid* grid, int fila, int col)
{
    for (; col < grid->Cols(); ++col)
        if (const QRect celda = grid->rectCelda(fila, col); !celda.isEmpty()) {
            QWidget* vista = grid->vista()->viewport();
            QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, vista->mapFrom(grid, celda.center()));
            return;
        }
}

// A touch on a cell of a list, as on the pencil of a row.
void tocarCelda(QTableWidget* tabla, int fila, int col)
{
    const QRect celda = tabla->visualRect(tabla->model()->index(fila, col));
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
}

// `nombre` written in the search, whose list is asked at once, and its first row touched: false when
// it lists none.
bool elegirEnBusqueda(TextSearch* busqueda, const QString& nombre)
{
    busqueda->setText(nombre);
    auto* lista = busqueda->findChild<FlexGrid*>(QStringLiteral("Tabla1"));
    if (!lista || busqueda->Buscar() == 0)
        return false;
    tocarCelda(lista, lista->FixedRows(), 1);
    return true;
}

// A touch on the button of the window named so, a bare one or the face of one of the program's.
void tocarNombrado(QWidget* ventana, const QString& nombre)
{
    QWidget* w = ventana->findChild<QWidget*>(nombre);
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b && w)
        b = w->findChild<QAbstractButton*>();
    if (b)
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// A new window of kind T, shown and laid out as a person first sees it; the caller deletes it.
template <typename T> T* mostrada()
{
    auto* ventana = new T;
    ventana->show();
    QCoreApplication::processEvents();
    return ventana;
}

// The table of the map editor last in its list, touched as a finger chooses it: its boxes then
// show and change that table.
void elegirUltimaMesa(DialogConfigMesas& mapa)
{
    if (QAbstractButton* mesa = mapa.botonMesa(static_cast<int>(mapa.modelo().mesas().size()) - 1))
        QTest::mouseClick(mesa, Qt::LeftButton, Qt::NoModifier, mesa->rect().center());
}

// What a window a touch opened needs before its boxes hold anything its save keeps, and how it is
// built again on what it stored, where the walk cannot know it: the boxes themselves are still found
// by the walk. A screen of the menu is built again by its own builder.
struct PasosVentana {
    std::function<void(QWidget*)> preparar = nullptr;
    // Shown, with the same thing chosen; the caller deletes it. Null: the window opens empty whatever
    // it stored (an entry window), so there is nothing to read back.
    std::function<QWidget*()> reabrir = nullptr;
    // The digits a box is given where the window checks them against what is stored (an invoice
    // that exists, no more units than it sold, a party's count of guests); empty: the walk's own.
    std::function<QString(const QString& caja)> cifras = nullptr;
    // The window stores what a box is given as soon as it is given, once the user confirms it, and
    // empties the box (a new supplier's document): the store alone says what it kept.
    bool guardaAlDar = false;
    // Boxes that are the input of another button of the window, which no save keeps as typed.
    QStringList ajenas = {};
    // The buttons, by name, a person touches in turn to keep what the window holds: a line's own
    // button before the window's save (a recipe's ingredient, then the product). Empty: the save.
    QStringList guardarCon = {};
    // What the window built again shows of a box's number elsewhere than in the box (a recipe
    // line's quantity in its row, a deposit added in the total kept); null: the box shows it.
    std::function<QString(QWidget* otra, const QString& caja)> mostrado = nullptr;
};

// A state of a window that no touch of the walk brings, on the window opened afresh, as the
// program opens it, once the walk has met that window: `pasos.preparar` brings it.
struct EstadoAparte {
    QString clase;
    QString nombre;
    std::function<QWidget*()> abrir;
    PasosVentana pasos;
};

// What a window keeps of a box, read from its own record once saved (a supplier's two tax rates,
// which the store keeps apart from the party's row); invalid: the box is not one.
using EnRegistro = std::function<QVariant(QWidget* ventana, const QString& caja)>;

// A supplier's ICA rate per thousand as typed, and its withholding percent, which the record keeps
// as a fraction.
QVariant tasaProveedor(QWidget* ventana, const QString& caja)
{
    const DatosTercero& t = static_cast<dlgProveedor*>(ventana)->modelo().tercero();
    if (caja == QLatin1String("txtIcaP"))
        return t.IcaP;
    return caja == QLatin1String("txtRteFteP") ? QVariant(std::round(t.RteFteP * 100 * 1e6) / 1e6) : QVariant();
}

// The hours of a happy hour's range, kept as those of its two times ("15:00:00**19:00:00").
QVariant horaDelRango(QWidget*, const QString& caja)
{
    const int parte = caja == QLatin1String("TxtDesde") ? 0 : caja == QLatin1String("TxtHasta") ? 1 : -1;
    if (parte < 0)
        return {};
    const QString rango = DAO_XX0100().getVariable(QStringLiteral("Hora Feliz Rango"));
    return rango.split(QStringLiteral("**")).value(parte).section(u':', 0, 0).toDouble();
}

const QHash<QString, EnRegistro>& registrosVentanas()
{
    static const QHash<QString, EnRegistro> registros{{QStringLiteral("dlgProveedor"), tasaProveedor},
                                                      {QStringLiteral("DialogConfiguracion"), horaDelRango}};
    return registros;
}

class CajasNumeroGuardadas : public PruebaInicio
{
protected:
    struct Dada {
        QString donde;
        QString cifras;   // what the keypad typed
        QString mostrado; // what the box showed of them once given
        QString caja;     // the box's name in its window (its host's, for a box of a TextValidador)
        QString clave;    // the box among all the walk gives: its window's kind and its name
    };
    // How the store keeps what a box was given: in a number column, as text, or nowhere found.
    enum class Guardado { NoEncontrado, Numero, Texto };

    // Gives `cifras` to the box as a finger would: on the keypad a touch opens, or typed and left.
    // False when the box or its keypad refused them.
    bool dar(QLineEdit* caja, const QString& cifras)
    {
        teclado.mensajes.clear();
        teclado.rechazos = 0;
        caja->clear();
        if (NumeroTactil::vinculada(caja)) {
            teclado.teclas = cifras;
            if (!NumeroTactil::pedir(caja))
                return false;
        } else {
            caja->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(caja, cifras);
            const bool conFoco = caja->hasFocus();
            caja->clearFocus();
            if (!conFoco) {
                QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
                QCoreApplication::sendEvent(caja, &fuera);
            }
            QCoreApplication::processEvents();
        }
        // The box holds what it was given while its text still reads as those digits: a message that
        // leaves them as typed (an hour range that ends before it starts) is a warning, no refusal.
        return huella(caja->text()) == huella(cifras) && teclado.rechazos == 0 &&
               !NumeroTactil::recienRehusada(caja);
    }

    // A number no other box was given, with a leading zero, that no keypad or store leaves alone
    // by chance: five digits, none of them a trailing zero.
    QString siguiente()
    {
        QString d;
        do
            d = QString::number(31000 + 137 * ++dadas);
        while (d.endsWith(u'0'));
        return d;
    }

    // The pages of tabbed windows that hide the box, each with the tab widget that shows it; empty
    // when the box is in sight. Null: a frame hides it, one the window shows in another state.
    static std::optional<QList<std::pair<QTabWidget*, int>>> paginasOcultas(QWidget* propia)
    {
        QList<std::pair<QTabWidget*, int>> r;
        for (QWidget* w = propia; w && !w->isWindow(); w = w->parentWidget()) {
            if (!w->isHidden())
                continue;
            auto* pila = qobject_cast<QStackedWidget*>(w->parentWidget());
            auto* pestanas = pila ? qobject_cast<QTabWidget*>(pila->parentWidget()) : nullptr;
            const int pagina = pestanas ? pestanas->indexOf(w) : -1;
            if (pagina < 0 || !pestanas->isTabEnabled(pagina))
                return std::nullopt;
            r << std::pair{pestanas, pagina};
        }
        return r;
    }

    // Whether the box is one the window's save keeps, told by what the window lets a finger do: the
    // box is in sight, or on a page of the window a touch on its tab shows, with the save in sight
    // on that page too (a box on a page of its own buttons is theirs). A frame the window hides in
    // this state is not in use: the walk shows the state where it is. The box is left in sight.
    // A box that hides what is typed (a key) is kept as its digest, which no store shows as typed.
    static bool enUso(const CajasDeCifras::Caja& c, QAbstractButton* guardar)
    {
        QWidget* propia = c.validador ? static_cast<QWidget*>(c.validador) : c.caja;
        const auto paginas = paginasOcultas(propia);
        if (!paginas || c.caja->echoMode() != QLineEdit::Normal)
            return false;
        for (const auto& [pestanas, pagina] : *paginas)
            pestanas->setCurrentIndex(pagina);
        QCoreApplication::processEvents();
        return propia->isVisible() && guardar->isVisible();
    }

    // Gives a number with a decimal to the box, false when it does not fit in it. It is taken
    // whole, or the box says it holds no fractions (its keypad or keys let no "," in, or it refuses
    // it with a word), which is no loss. A box that took the "," and then shows another number
    // dropped part of it.
    bool darFraccion(const QString& donde, const CajasDeCifras::Caja& c, const QString& texto, QList<Dada>& dadasAqui,
                     const QString& clave)
    {
        if (c.caja->maxLength() <= texto.size())
            return false;
        dar(c.caja, texto);
        const QString mostrado = c.caja->text();
        bool esNumero = false;
        const double leido = NumeroTexto::leer(QString(mostrado).remove(QStringLiteral("$ ")), &esNumero);
        const bool rehusada = teclado.rechazos > 0 || NumeroTactil::recienRehusada(c.caja);
        if (!rehusada && esNumero && leido == NumeroTexto::leer(texto)) {
            dadasAqui.append({donde, texto, mostrado, c.nombre, clave});
            return true;
        }
        const bool comaEntro = NumeroTactil::vinculada(c.caja) ? teclado.tecleado.contains(u',') : mostrado.contains(u',');
        if (!comaEntro || rehusada || !teclado.mensajes.isEmpty())
            return true;
        ADD_FAILURE() << donde.toStdString() << " <- «" << texto.toStdString() << "»: la caja muestra «"
                      << mostrado.toStdString() << "» sin decir nada";
        return true;
    }

    void mirar(const RecorridoMenu::Paso& paso)
    {
        const QString clase = QString::fromLatin1(paso.ventana->window()->metaObject()->className());
        if (!metidas.contains(clase))
            metidas.insert(clase, paso);
        const auto pasos = pasosVentanas().find(clase);
        juzgar(paso, pasos != pasosVentanas().end() ? &*pasos : nullptr);
    }

    // The buttons touched to keep what the window holds, in turn.
    static QList<QPointer<QAbstractButton>> botonesGuardar(QWidget* ventana, const PasosVentana* pasos)
    {
        QList<QPointer<QAbstractButton>> r;
        if (!pasos || pasos->guardarCon.isEmpty()) {
            if (QAbstractButton* b = botonGuardar(ventana))
                r << b;
            return r;
        }
        for (const QString& nombre : pasos->guardarCon) {
            QWidget* w = ventana->findChild<QWidget*>(nombre);
            auto* b = qobject_cast<QAbstractButton*>(w);
            r << (b || !w ? b : w->findChild<QAbstractButton*>());
        }
        return r;
    }

    void juzgar(const RecorridoMenu::Paso& paso, const PasosVentana* pasos)
    {
        FacturacionDecimales = conFracciones; // opening a window may read the settings again
        QWidget* ventana = paso.ventana->window();
        const QList<QPointer<QAbstractButton>> botones = botonesGuardar(ventana, pasos);
        QAbstractButton* guardar = botones.isEmpty() ? nullptr : botones.last().data();
        if (!guardar)
            return;
        QList<Dada> dadasAqui;
        const QString clase = QString::fromLatin1(ventana->metaObject()->className());
        const bool conPasos = pasos != nullptr;
        if (conPasos && pasos->preparar)
            pasos->preparar(ventana);
        const FotoBaseDatos antes(conn());
        const QList<CajasDeCifras::Caja> cajas = CajasDeCifras::de(paso.ventana);
        // The pages in sight as the walk showed the window, shown again for the save.
        QList<std::pair<QPointer<QTabWidget>, int>> enPantalla;
        for (QTabWidget* t : ventana->findChildren<QTabWidget*>())
            enPantalla << std::pair{QPointer(t), t->currentIndex()};
        for (const CajasDeCifras::Caja& c : cajas) {
            const QString donde = paso.camino + " / " + c.nombre;
            const QString clave = clase + "/" + c.nombre;
            // Every box in use is given a number in each state, since the save may ask them all;
            // each is judged once, in the first state whose save keeps anything.
            if (!c.caja->isEnabled() || c.caja->isReadOnly() || !enUso(c, guardar) ||
                (conPasos && pasos->ajenas.contains(c.nombre)))
                continue;
            // A box that cannot hold five digits (a percentage, a short key) is given two, which
            // read alike as a number and as digits. Graded by fractions, the same digits carry a
            // decimal ("3113,7", "1,2"), except where the window checks them against stored data or
            // stores them as it is given them.
            const QString d = siguiente();
            QString corto = QString::number(11 + dadas % 80 + (dadas % 10 == 9 ? 1 : 0));
            const QString exigidas = conPasos && pasos->cifras ? pasos->cifras(c.nombre) : QString();
            const bool guardaAlDar = conPasos && pasos->guardaAlDar;
            if (conFracciones && exigidas.isEmpty() && !guardaAlDar) {
                corto.insert(1, u',');
                // A box too short for either (an hour, a two-digit key) holds no fractions.
                if (!darFraccion(donde, c, d.left(d.size() - 1) + u',' + d.right(1), dadasAqui, clave))
                    darFraccion(donde, c, corto, dadasAqui, clave);
                continue;
            }
            if (guardaAlDar)
                teclado.respuestas = {true, true, true};
            if (guardaAlDar) {
                if (dar(c.caja, "0" + d) || (c.caja->text().isEmpty() && teclado.rechazos == 0))
                    dadasAqui.append({donde, "0" + d, "0" + d, c.nombre, clave});
                else
                    ADD_FAILURE() << donde.toStdString() << ": la caja no tomó «0" << d.toStdString() << "»";
            } else if (!exigidas.isEmpty()) {
                if (dar(c.caja, exigidas))
                    dadasAqui.append({donde, exigidas, c.caja->text(), c.nombre, clave});
                else
                    ADD_FAILURE() << donde.toStdString() << ": la caja no tomó «" << exigidas.toStdString() << "»";
            } else if (c.caja->maxLength() > d.size() && dar(c.caja, "0" + d))
                dadasAqui.append({donde, "0" + d, c.caja->text(), c.nombre, clave});
            else if (dar(c.caja, corto))
                dadasAqui.append({donde, corto, c.caja->text(), c.nombre, clave});
            else
                ADD_FAILURE() << donde.toStdString() << ": la caja no tomó ni «0" << d.toStdString() << "» ni «"
                              << corto.toStdString() << "»: " << teclado.textos().join(" | ").toStdString();
        }
        for (const auto& [pestanas, pagina] : enPantalla)
            if (pestanas)
                pestanas->setCurrentIndex(pagina);
        // The names and the other texts the window asks, typed as a person fills them in.
        for (QLineEdit* texto : ventana->findChildren<QLineEdit*>()) {
            const bool deCifras = std::any_of(cajas.begin(), cajas.end(), [&](const auto& c) { return c.caja == texto; });
            if (!deCifras && texto->isVisible() && texto->isEnabled() && !texto->isReadOnly() && texto->text().isEmpty() &&
                !qobject_cast<QAbstractSpinBox*>(texto->parentWidget()))
                QTest::keyClicks(texto, QStringLiteral("PRUEBA"));
        }
        if (dadasAqui.isEmpty())
            return;
        guardarVentana(ventana, botones);
        const QList<FotoBaseDatos::Celda> escritas = antes.escritas(FotoBaseDatos(conn()));
        // A save that kept nothing and said why (a product with no price, a side dish with no
        // supply chosen) lost nothing: its boxes are judged in a state whose save keeps something.
        // Keeping nothing without a word is losing what was typed.
        if (escritas.isEmpty() && !teclado.mensajes.isEmpty())
            return;
        dadasAqui.removeIf([&](const Dada& dada) { return vistas.contains(dada.clave); });
        QList<Guardado> guardados;
        for (const Dada& dada : dadasAqui) {
            vistas.insert(dada.clave);
            const EnRegistro enRegistro = registrosVentanas().value(clase);
            const QVariant registrado = enRegistro ? enRegistro(ventana, dada.caja) : QVariant();
            guardados << (registrado.isValid() ? comprobarRegistro(dada, registrado) : comprobar(dada, escritas));
        }
        releer(paso, pasos, dadasAqui, guardados); // the window itself may be gone with its save
    }

    // The window is built again as the program builds it, loading what is stored (a screen of the
    // menu by its own builder, another window by its steps above), and each box given a number
    // must read as the store keeps it: a number column's number, a text's digits as typed. A window
    // with neither is judged by the rows its save wrote alone.
    void releer(const RecorridoMenu::Paso& paso, const PasosVentana* pasos, const QList<Dada>& dadasAqui,
                const QList<Guardado>& guardados)
    {
        const TablaOpciones::Fabrica fabrica = paso.nivel == 0 ? TablaOpciones::fabrica(paso.pantalla) : nullptr;
        teclado.mensajes.clear();
        std::unique_ptr<QWidget> otra;
        if (pasos)
            otra.reset(pasos->reabrir ? pasos->reabrir() : nullptr);
        else if (fabrica)
            otra.reset(fabrica());
        if (!otra)
            return;
        // A window built again with every box given empty opens empty whatever it stored (an
        // entry of money moved, not a setting): the rows its save wrote are what it kept.
        const auto mostradoDe = [&](const Dada& dada) -> std::optional<QString> {
            if (pasos && pasos->mostrado)
                if (const QString texto = pasos->mostrado(otra.get(), dada.caja); !texto.isNull())
                    return texto;
            QWidget* control = otra->findChild<QWidget*>(dada.caja);
            auto* validador = qobject_cast<TextValidador*>(control);
            const QLineEdit* caja = validador ? validador->TextPrincipal() : qobject_cast<QLineEdit*>(control);
            return caja ? std::optional(caja->text()) : std::nullopt;
        };
        if (std::all_of(dadasAqui.begin(), dadasAqui.end(), [&](const Dada& dada) {
                const std::optional<QString> texto = mostradoDe(dada);
                return !texto || texto->isEmpty();
            }))
            return;
        for (qsizetype i = 0; i < dadasAqui.size(); ++i) {
            const Dada& dada = dadasAqui.at(i);
            if (guardados.at(i) == Guardado::NoEncontrado || dada.caja.isEmpty())
                continue;
            const std::optional<QString> mostrado = mostradoDe(dada);
            if (!mostrado)
                continue;
            const QString leido = *mostrado;
            const QString donde = dada.donde + " <- «" + dada.cifras + "» releído como «" + leido + "»";
            if (guardados.at(i) == Guardado::Texto) {
                EXPECT_EQ(leido, dada.cifras) << donde.toStdString() << ": un texto guardado muestra sus cifras como se teclearon";
            } else {
                bool esNumero = false;
                const double numero = NumeroTexto::leer(leido, &esNumero);
                EXPECT_TRUE(esNumero && numero == NumeroTexto::leer(dada.cifras))
                    << donde.toStdString() << ": un número guardado se lee como el número tecleado";
            }
        }
    }

    // Touches the buttons in turn, those in sight, saying yes to what the window asks and leaving
    // any window they open.
    void guardarVentana(QWidget* ventana, const QList<QPointer<QAbstractButton>>& botones)
    {
        QSet<QWidget*> abiertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abiertas.insert(w);
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == ventana || abiertas.contains(modal))
                return;
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(QDialog::Rejected);
            else
                modal->close();
        });
        vigia.start();
        teclado.mensajes.clear();
        for (const QPointer<QAbstractButton>& boton : botones) {
            if (!boton || !boton->isVisible() || !boton->isEnabled())
                continue;
            teclado.respuestas = {true, true, true};
            QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, boton->rect().center());
            QCoreApplication::processEvents();
        }
        vigia.stop();
        teclado.respuestas.clear();
    }

    Guardado comprobar(const Dada& dada, const QList<FotoBaseDatos::Celda>& escritas)
    {
        Guardado como = Guardado::NoEncontrado;
        const QString buscada = huella(dada.cifras);
        const double numero = NumeroTexto::leer(dada.cifras);
        bool guardada = false;
        for (const FotoBaseDatos::Celda& celda : escritas) {
            // A text with words around the digits ("IVA 19" in a log) is not where the number went,
            // nor the outbox, which copies the rows written as text for the central server.
            if (huella(celda.valor) != buscada || celda.tabla.compare(QLatin1String("COMUNICACIONES"), Qt::CaseInsensitive) == 0 ||
                (!NumeroTexto::esTipoNumerico(celda.valor) && celda.valor.toString().contains(QRegularExpression(QStringLiteral("\\p{L}")))))
                continue;
            guardada = true;
            // Kept both as a number and as text (a counter and its setting): the number is what the
            // program goes on from, and what a load shows.
            if (como != Guardado::Numero)
                como = NumeroTexto::esTipoNumerico(celda.valor) ? Guardado::Numero : Guardado::Texto;
            const QString donde = dada.donde + " <- «" + dada.cifras + "» guardado en " + celda.tabla + "." + celda.columna;
            if (NumeroTexto::esTipoNumerico(celda.valor)) {
                // A ledger keeps an amount with the sign of its side (a deposit owed to the customer).
                if (std::abs(celda.valor.toDouble()) != numero)
                    ADD_FAILURE() << donde.toStdString() << ": el número guardado es "
                                  << NumeroTexto::escribirSimple(celda.valor.toDouble()).toStdString();
            } else if (celda.valor.toString() != dada.cifras) {
                ADD_FAILURE() << donde.toStdString() << ": el texto guardado es «" << celda.valor.toString().toStdString()
                              << "», la caja muestra «" << dada.mostrado.toStdString() << "»";
            }
        }
        if (!guardada)
            ADD_FAILURE() << dada.donde.toStdString() << " <- «" << dada.cifras.toStdString()
                          << "»: la ventana guardó sin ese número; dijo: " << teclado.textos().join(" | ").toStdString();
        return como;
    }

    // A box the window keeps in its record alone holds the number typed, as a number.
    Guardado comprobarRegistro(const Dada& dada, const QVariant& registrado)
    {
        EXPECT_EQ(registrado.toDouble(), NumeroTexto::leer(dada.cifras))
            << dada.donde.toStdString() << " <- «" << dada.cifras.toStdString() << "»: el registro de la ventana guarda "
            << NumeroTexto::escribirSimple(registrado.toDouble()).toStdString();
        return Guardado::Numero;
    }

    // The windows that need steps of their own, by class. Those that check what is typed against
    // stored data find it made beforehand through the program's stores (`prepararLibros`).
    const QHash<QString, PasosVentana>& pasosVentanas()
    {
        if (!m_pasos.isEmpty())
            return m_pasos;
        // The sizes and places are those of the table chosen: a new one, chosen. The rows, columns
        // and first number of "Cuadricula" are what its own button lays a grid of new tables out
        // by; the map keeps the tables, never those three.
        m_pasos.insert(QStringLiteral("DialogConfigMesas"),
                       {[](QWidget* w) {
                            tocar(w, QStringLiteral("Agregar Mesa"));
                            elegirUltimaMesa(*static_cast<DialogConfigMesas*>(w));
                        },
                        [] {
                            auto* mapa = mostrada<DialogConfigMesas>();
                            elegirUltimaMesa(*mapa);
                            return static_cast<QWidget*>(mapa);
                        },
                        nullptr,
                        false,
                        {QStringLiteral("TextFilas"), QStringLiteral("TextColumnas"), QStringLiteral("TextMesaInicial")}});
        // A new item of the kitchen's classification, sold with side dishes, counted in a list and
        // prepared, so that every frame of the form shows: its prices and stock limits are what its
        // save keeps, and the quantities of a recipe line and of a side dish, each of the supply made
        // beforehand, entered by their own buttons before the save. It is opened again on the item of
        // the name the walk typed, where each line's quantity shows in its row.
        m_pasos.insert(QStringLiteral("dlgProducto"),
                       {.preparar =
                            [](QWidget* w) {
                                auto* producto = static_cast<dlgProducto*>(w);
                                producto->elegirCategoria = [](QWidget*) { return QStringLiteral("3012"); };
                                for (QCheckBox* marca : {producto->chkVendo, producto->chkCombo, producto->chkCuento,
                                                         producto->chkPreparo})
                                    if (!marca->isChecked())
                                        marca->click();
                                const int lista = producto->cboListaInventario->findText(kListaInventario);
                                producto->cboListaInventario->setCurrentIndex(lista);
                                emit producto->cboListaInventario->activated(lista);
                                elegirEnBusqueda(producto->txtInusmoRz, kInsumo);
                                tocarNombrado(w, QStringLiteral("cmdAddAdicional"));
                                elegirEnBusqueda(producto->txtAdicional, kInsumo);
                            },
                        .reabrir =
                            [] {
                                QString nombre = QStringLiteral("PRUEBA");
                                auto* producto = new dlgProducto;
                                producto->codigo = DAO_Productos().getProductoNombre(nombre).CodigoAB;
                                producto->show();
                                QCoreApplication::processEvents();
                                return static_cast<QWidget*>(producto);
                            },
                        .guardarCon = {QStringLiteral("cmdAceptarRz"), QStringLiteral("cmdGuardarAdicional"),
                                       QStringLiteral("cmdGrabar")},
                        .mostrado = [](QWidget* otra, const QString& caja) {
                            auto* producto = static_cast<dlgProducto*>(otra);
                            const QTableWidget* lineas = caja == QLatin1String("txtCantidadRz") ? producto->msgReceta
                                                         : caja == QLatin1String("txtCantidadAdicional")
                                                             ? producto->msgAdicionales
                                                             : nullptr;
                            return lineas ? cantidadPrimeraFila(lineas) : QString();
                        }});
        // The side dishes of the product sold, chosen in its search, with a new line (the panel opens
        // by itself on a product with none), where the supply made beforehand is chosen. The line is
        // entered by the panel's button, then the window saves; opened again on the product, the
        // pencil of its last line shows the quantity kept.
        const auto acompanamientos = [this] {
            auto* ventana = mostrada<DialogAcompanamientos>();
            elegirEnBusqueda(ventana->TextNombreProducto, vendido.nombre);
            return ventana;
        };
        m_pasos.insert(QStringLiteral("DialogAcompanamientos"),
                       {.preparar =
                            [this](QWidget* w) {
                                auto* ventana = static_cast<DialogAcompanamientos*>(w);
                                if (!elegirEnBusqueda(ventana->TextNombreProducto, vendido.nombre))
                                    return;
                                if (ventana->cpxDatoAcompanamiento->isHidden())
                                    tocarNombrado(w, QStringLiteral("CommandNuevo"));
                                elegirEnBusqueda(ventana->txtNombreInsumo, kInsumo);
                            },
                        .reabrir =
                            [acompanamientos] {
                                DialogAcompanamientos* ventana = acompanamientos();
                                tocarCelda(ventana->msgTablaReceta, ventana->msgTablaReceta->rowCount() - 1,
                                           DialogAcompanamientos::Editar);
                                return static_cast<QWidget*>(ventana);
                            },
                        .guardarCon = {QStringLiteral("CommandButtonAceptar"), QStringLiteral("ButtonGrabar")}});
        // The supply made beforehand, chosen in the search: its data show, and are saved over it.
        const auto insumo = [](QWidget* w) {
            elegirEnBusqueda(w->findChild<TextSearch*>(QStringLiteral("txtNombreProducto")), kInsumo);
        };
        m_pasos.insert(QStringLiteral("DialogAdInvt"), {.preparar = insumo, .reabrir = [insumo] {
                                                            auto* ventana = mostrada<DialogAdInvt>();
                                                            insumo(ventana);
                                                            return static_cast<QWidget*>(ventana);
                                                        }});
        // The goal of the first day, whose cell is touched: its box is laid over it.
        const auto primeraMeta = [](QWidget* w) { tocarCelda(w->findChild<FlexGrid*>(QStringLiteral("msgMetas")), 1, 1); };
        m_pasos.insert(QStringLiteral("FrmAsigMetas"), {.preparar = primeraMeta, .reabrir = [primeraMeta] {
                                                            auto* metas = mostrada<FrmAsigMetas>();
                                                            primeraMeta(metas);
                                                            return static_cast<QWidget*>(metas);
                                                        }});
        // The product sold, produced: its empty row touched, it is chosen in the search laid over it,
        // and the quantity's box takes the row's place.
        m_pasos.insert(QStringLiteral("DialogProduccion"), {.preparar = [this](QWidget* w) {
                                                                tocarCelda(w->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid")), 1, 1);
                                                                elegirEnBusqueda(w->findChild<TextSearch*>(QStringLiteral("TextNombreInsumo")),
                                                                                 vendido.nombre);
                                                            }});
        // A return of the product sold on the day's invoice, chosen in the search: no more units
        // and pesos than it sold, on that invoice's number.
        m_pasos.insert(QStringLiteral("dlgDevoluciones"),
                       {[this](QWidget* w) {
                            QStringList elegido{vendido.codigo, vendido.nombre};
                            emit w->findChild<TextSearch*>(QStringLiteral("txtNombreProducto"))->SelectOption(elegido);
                        },
                        nullptr,
                        [this](const QString& caja) {
                            // Units and pesos within what the invoice sold: 3 of 4 at 4.321, for
                            // no more than the 12.963 paid for them.
                            if (caja == QLatin1String("txtCantidad"))
                                return QString::number(vendido.unidades - 1);
                            if (caja == QLatin1String("txtValor"))
                                return QStringLiteral("12345");
                            return caja == QLatin1String("txtIdFactura") ? QString::number(vendido.factura) : QString();
                        }});
        // "Usuarios" opens on an empty form for a new person: the person the walk added, named as
        // it names every text, is read back by choosing it in the list.
        m_pasos.insert(QStringLiteral("FrmAcceso"), {nullptr, [] {
                                                         auto* usuarios = mostrada<FrmAcceso>();
                                                         auto* lista = usuarios->findChild<FlexGridReport*>(
                                                             QStringLiteral("TablaUsuarios"));
                                                         for (int f = 1; f < lista->rows(); ++f)
                                                             if (lista->TextMatrix(f, 2) == QLatin1String("PRUEBA")) {
                                                                 lista->setRow(f);
                                                                 emit lista->SelectRow();
                                                                 break;
                                                             }
                                                         return static_cast<QWidget*>(usuarios);
                                                     }});
        // A party of guests counts at most 999; the reservation saved, of the name the walk typed,
        // is opened again from the day's list on the panel it was registered in.
        const auto invitados = [](const QString& caja) {
            return caja == QLatin1String("TextPersonas") ? QStringLiteral("48") : QString();
        };
        m_pasos.insert(QStringLiteral("FrmReservas"), {nullptr,
                                                       [] {
                                                           auto* reservas = mostrada<FrmReservas>();
                                                           auto* hoy = reservas->findChild<FlexGridReport*>(
                                                               QStringLiteral("fgrReservasHoy"));
                                                           for (int f = 1; f < hoy->rows(); ++f)
                                                               if (hoy->TextMatrix(f, QStringLiteral("Cliente")).trimmed() ==
                                                                   QLatin1String("PRUEBA"))
                                                                   reservas->elegirHoy(f);
                                                           return static_cast<QWidget*>(reservas);
                                                       },
                                                       invitados});
        // A supplier of the régimen that withholds: its ICA and withholding rates show.
        m_pasos.insert(QStringLiteral("dlgProveedor"), {[](QWidget* w) {
                                                            auto* regimen = w->findChild<QComboBox*>(QStringLiteral("cboRegimen"));
                                                            for (int i = 0; i < regimen->count(); ++i)
                                                                if (ProveedorModelo::muestraImpuestos(regimen->itemText(i))) {
                                                                    regimen->setCurrentIndex(i);
                                                                    emit regimen->activated(i);
                                                                    break;
                                                                }
                                                        },
                                                        nullptr});
        // A deposit names its account's type and how it was paid.
        m_pasos.insert(QStringLiteral("frmRPrePago"), {[](QWidget* w) {
                                                           for (const char* lista : {"cmbTipoPrepago", "cmbEspecie"})
                                                               w->findChild<QComboBox*>(QString::fromLatin1(lista))
                                                                   ->setCurrentIndex(0);
                                                       },
                                                       nullptr});
        // A supplier the search does not know: its document is asked, and registering it is
        // confirmed when the document is given.
        m_pasos.insert(QStringLiteral("DialogCyG"),
                       {[](QWidget* w) {
                            auto* nombre = w->findChild<TextSearch*>(QStringLiteral("txtProveedor"))->findChild<QLineEdit*>();
                            nombre->setFocus();
                            QTest::keyClicks(nombre, QStringLiteral("PROVEEDOR NUEVO DE PRUEBA"));
                            QTest::keyClick(nombre, Qt::Key_Return);
                        },
                        nullptr, nullptr, true});
        return m_pasos;
    }

    // The states no touch of the walk brings, by the window they are of.
    QList<EstadoAparte> estadosAparte()
    {
        // The consult page, on the reservation made beforehand for the day, chosen in the day's list
        // once its tab is touched: what is changed there is kept by "Modificar". A deposit given
        // there is added to what the reservation holds, which the page shows beside the box: what
        // it shows once kept, less what it showed before, is the deposit.
        const auto consulta = [] {
            auto* reservas = mostrada<FrmReservas>();
            QTabBar* pestanas = reservas->findChild<QTabWidget*>(QStringLiteral("SSTab"))->tabBar();
            QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(1).center());
            QCoreApplication::processEvents();
            auto* dia = reservas->findChild<FlexGridReport*>(QStringLiteral("fgrConsultaReservas"));
            for (int f = 1; f < dia->rows(); ++f)
                if (dia->TextMatrix(f, QStringLiteral("Nombre")).trimmed() == kReservaConsulta)
                    reservas->elegirConsulta(f);
            return static_cast<QWidget*>(reservas);
        };
        return {{QStringLiteral("FrmReservas"), QStringLiteral("Consulta"), consulta,
                 {.preparar =
                      [this](QWidget* w) {
                          for (QLabel* total : w->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblAbono"))))
                              abonosAntes[total->objectName()] = NumeroTexto::leer(total->text());
                      },
                  .reabrir = consulta,
                  .cifras = [](const QString& caja) {
                      return caja == QLatin1String("txtPersonasConsulta") ? QStringLiteral("36") : QString();
                  },
                  .guardarCon = {QStringLiteral("cmdModificar")},
                  .mostrado = [this](QWidget* otra, const QString& caja) {
                      static const QRegularExpression abono(QStringLiteral("^txtAbono(\\w+)Consulta$"));
                      const QRegularExpressionMatch m = abono.match(caja);
                      if (!m.hasMatch())
                          return QString();
                      const QString total = "lblAbono" + m.captured(1);
                      const double dado = NumeroTexto::leer(otra->findChild<QLabel*>(total)->text()) - abonosAntes.value(total);
                      return NumeroTexto::escribirSimple(std::round(dado * 100) / 100);
                  }}}};
    }

    // Each state no touch brings, of a window the walk met, on the window opened afresh.
    void mirarAparte()
    {
        for (const EstadoAparte& estado : estadosAparte()) {
            const auto metida = metidas.constFind(estado.clase);
            if (metida == metidas.constEnd())
                continue;
            FacturacionDecimales = conFracciones;
            std::unique_ptr<QWidget> ventana(estado.abrir());
            juzgar({metida->camino + " / " + estado.nombre, metida->pantalla, ventana.get(), metida->nivel}, &estado.pasos);
        }
    }

    // What the windows that check typing against stored data need, made through the program's
    // stores: a product sold several units on an invoice.
    struct Vendido {
        QString codigo;
        QString nombre;
        int unidades = 0;
        qint64 factura = 0;
    };
    void prepararLibros()
    {
        vendido.nombre = QStringLiteral("SOBREBARRIGA");
        vendido.codigo = productoDeVenta(vendido.nombre, QStringLiteral("4321"), QStringLiteral("PLATOS"),
                                         QStringLiteral("COCINA"), 0);
        DAO_Productos().CargarListaProductosVenta();
        DAO_XX0100().VariablesEntorno2(); // the payment media, as the program's start loads them
        vendido.unidades = 4;
        teclado.teclas = QStringLiteral("2"); // the table's guests
        teclado.respuestas = {true, true, true, true};
        ASSERT_TRUE(CuentaDeVenta::pedir(QStringLiteral("5"), QStringList(vendido.unidades, vendido.codigo)));
        vendido.factura = CuentaDeVenta::cobrar(QStringLiteral("5"), QStringLiteral("Efectivo"));
        teclado.respuestas.clear();
        ASSERT_GT(vendido.factura, 0) << teclado.textos().join(" | ").toStdString();

        EditorProducto insumo;
        insumo.codigo = QStringLiteral("3012");
        insumo.setCompro(true);
        insumo.setCuento(true);
        EditorProducto::Campos campos;
        campos.nombre = kInsumo;
        campos.lista = static_cast<int>(EditorInsumo::listasInventario().indexOf(kListaInventario));
        const EditorProducto::Resultado hecho = insumo.guardar(campos, QString());
        ASSERT_TRUE(hecho.hecho) << hecho.mensaje.toStdString();

        ReservasModelo reserva;
        ReservasModelo::Cajas cajas{kReservaConsulta, QStringLiteral("3001234567"), FechaSistemaDia,
                                    QStringLiteral("20:00:00"), QStringLiteral("4"), QStringLiteral("7"),
                                    QString(), QString(), QString(), QString()};
        ReservasModelo::Rechazo rechazo;
        ASSERT_TRUE(reserva.guardar(cajas, rechazo)) << rechazo.texto.toStdString();
    }

    void recorrer(bool fracciones)
    {
        SelectorArchivoFalso archivos;
        dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QString(); });
        // The windows' lists (inventory lists, units, taxes) read the database as the program's start
        // sets them to.
        FuentesPrograma::instalar();
        const auto sinFuentes = qScopeGuard([] { fuentesListas() = FuentesListas(); });
        Frmmesero& f = inicio();
        teclear(kAdministrador);
        ASSERT_TRUE(conectado());
        servicios.productos = 12; // selling needs a catalogue
        FacturacionDecimales = false;
        prepararLibros();
        conFracciones = fracciones;
        RecorridoMenu::recorrer(f, [&](const RecorridoMenu::Paso& paso) {
            QApplication::setActiveWindow(paso.ventana->window());
            mirar(paso);
        }, RecorridoMenu::kHastaElFondo, RecorridoMenu::Alcance::Estados);
        mirarAparte();
        FacturacionDecimales = false;
    }

    QHash<QString, PasosVentana> m_pasos;
    QHash<QString, RecorridoMenu::Paso> metidas; // the first state the walk showed of each window, by kind
    QHash<QString, double> abonosAntes;           // a reservation's deposits before more are given
    bool conFracciones = false; // numbers with a decimal, pesos billed with decimals
    Vendido vendido;
    TecladoNumerico teclado;
    QSet<QString> vistas;
    int dadas = 0;
};

TEST_P(CajasNumeroGuardadas, EveryWindowStoresTheDigitsTypedAsItsStoreReadsThem)
{
    recorrer(false);
}

// The same walk with a decimal in every number, pesos billed with decimals: a box that takes the
// "," keeps the whole number in its store and shows it when built again, or says it holds none.
TEST_P(CajasNumeroGuardadas, EveryWindowKeepsTheDecimalsItsBoxesTake)
{
    recorrer(true);
}

INSTANCIAR_POR_MOTOR(CajasNumeroGuardadas);

} // namespace
