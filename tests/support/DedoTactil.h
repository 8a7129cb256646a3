#pragma once

#include "ui/touch/EstiloTactil.h"
#include "ui/touch/GuardaTrasEleccion.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dlgInputBox.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// A person with fingers only: it touches widgets and the keys of the program's own keypad and
// keyboard, and nothing else. It never sets a widget's value, sends a key or writes to the database.
// A number or a text asked in a window of its own (the number box, the input box) is answered by
// queueing what the finger will do there before the touch that opens it.
// Every target it touches is measured as the finger meets it: a key's size both ways at least, and
// nothing of its window over it; what fails is kept in `tropiezos` for the test to look at.
namespace DedoTactil
{

// How long a finger waits for what its touch opens or closes (a keypad, a list, a dialog): as long as
// a machine loaded several times over its cores may take. A wait ends as soon as the window shows.
inline constexpr int kEsperaMs = 20000;

// A person's touches come a moment apart: each one is stamped this long after the last one lifted
// (the touches' own clock, not a wait), past the moment the program keeps a touch from what a window
// closed on a choice leaves beneath it. A touch that follows at once is the test's own, told apart.
inline constexpr int kEntreToquesMs = GuardaTrasEleccion::kGuardaMs;

// One touch of the finger at `punto` of `w`.
inline void toque(QWidget* w, QPoint punto)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto, kEntreToquesMs);
}

// What the finger met that it cannot hit surely, one line per target and fault, in the order met.
inline QStringList& tropiezos()
{
    static QStringList lista;
    return lista;
}

// The target of the last touch, as `medir` named it.
inline QString& ultimoBlanco()
{
    static QString nombre;
    return nombre;
}

// What the test looks at after every touch of the driver (what must stay in sight whatever is
// touched); nothing when empty.
inline std::function<void()>& trasCadaToque()
{
    static std::function<void()> mirar;
    return mirar;
}
inline void mirarTrasToque()
{
    if (trasCadaToque())
        trasCadaToque()();
}

inline QString nombreDe(const QWidget* w)
{
    const QString nombre = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString titulo = w->window()->windowTitle();
    return titulo.isEmpty() ? nombre : titulo + QStringLiteral(" / ") + nombre;
}

// Measures the target about to be touched: `blanco` in `w`'s coordinates (the whole widget when
// null), named `que`. It must be a key's size both ways, and its window must show the target itself
// at its centre and near each corner, not another control laid over it.
inline void medir(QWidget* w, QRect blanco = QRect(), const QString& que = QString())
{
    if (blanco.isNull())
        blanco = w->rect();
    const QString nombre = que.isEmpty() ? nombreDe(w) : nombreDe(w) + QStringLiteral(" «") + que + QStringLiteral("»");
    ultimoBlanco() = nombre;
    auto& lista = tropiezos();
    const auto anotar = [&](const QString& falla) {
        const QString linea = nombre + QStringLiteral(": ") + falla;
        if (!lista.contains(linea))
            lista << linea;
    };
    if (blanco.width() < EstiloTactil::kLadoMinimo || blanco.height() < EstiloTactil::kLadoMinimo)
        anotar(QStringLiteral("mide %1x%2").arg(blanco.width()).arg(blanco.height()));
    QWidget* ventana = w->window();
    const int margen = std::min({3, blanco.width() / 4, blanco.height() / 4});
    const QRect dentro = blanco.adjusted(margen, margen, -margen, -margen);
    for (const QPoint& p : {dentro.center(), dentro.topLeft(), dentro.topRight(), dentro.bottomLeft(), dentro.bottomRight()}) {
        QWidget* arriba = ventana == w ? w->childAt(p) : ventana->childAt(w->mapTo(ventana, p));
        if (arriba && arriba != w && !w->isAncestorOf(arriba)) {
            anotar(QStringLiteral("tapado por %1").arg(nombreDe(arriba)));
            break;
        }
    }
}

// Measures a check box or an option by the part of it that answers a touch (the style's hit test,
// as a finger meets it), not by the place it is given: a key's size both ways, nothing over it.
inline void medirMarca(QAbstractButton* marca)
{
    QStyleOptionButton opcion;
    opcion.initFrom(marca);
    opcion.text = marca->text();
    const bool esOpcion = marca->inherits("QRadioButton");
    const QRect toque = marca->style()->subElementRect(esOpcion ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect,
                                                       &opcion, marca);
    medir(marca, toque.intersected(marca->rect()), marca->text());
}

inline void tocar(QWidget* w)
{
    medir(w);
    toque(w, w->rect().center());
    mirarTrasToque();
}

// The button of `dentro` whose caption (without "&") is `caption`, shown; nullptr when there is none.
inline QAbstractButton* boton(QWidget* dentro, const QString& caption)
{
    for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
        if (b->isVisible() && QString(b->text()).remove(QLatin1Char('&')) == caption)
            return b;
    return nullptr;
}

// The key of the keyboard that writes `c` as the keyboard stands: a letter's key shows its capital, any
// other key what it writes now.
inline QPushButton* teclaDe(xcKeyboard* teclado, QChar c)
{
    const QString buscado = c.isLetter() ? QString(c.toUpper()) : c == u'&' ? QStringLiteral("&&") : QString(c);
    if (c == u' ')
        return teclado->findChild<QPushButton*>(QStringLiteral("cmdSpace"));
    for (QPushButton* b : teclado->findChildren<QPushButton*>())
        if (b->text() == buscado && b->objectName().startsWith(QLatin1String("cmd")) &&
            !b->objectName().startsWith(QLatin1String("cmdShift")))
            return b;
    return nullptr;
}

// Writes `texto` on the keyboard of the open input box, Shift touched for each capital or sign over
// another, and touches "Aceptar". What no key writes is told in `falta`.
inline void escribirEnTeclado(dlgInputBox* caja, const QString& texto, QString* falta)
{
    auto* teclado = caja->findChild<xcKeyboard*>();
    auto* shift = teclado->findChild<QPushButton*>(QStringLiteral("cmdShift(0)"));
    // What the box offered is replaced: "C" of a keyboard is its backspace, touched until it is empty.
    auto* respuesta = caja->findChild<QLineEdit*>(QStringLiteral("txtRespuesta"));
    for (int i = 0; i < 200 && !respuesta->text().isEmpty(); ++i)
        tocar(teclado->findChild<QPushButton*>(QStringLiteral("cmdBackSpace")));
    for (const QChar c : texto) {
        const bool mayuscula = c.isLetter() && c.isUpper() != teclado->CapsLock();
        if (mayuscula)
            tocar(shift);
        QPushButton* tecla = teclaDe(teclado, c);
        if (!tecla && !c.isLetter()) { // a sign over another: Shift shows it
            tocar(shift);
            tecla = teclaDe(teclado, c);
        }
        if (!tecla) {
            if (teclado->Shift())
                tocar(shift);
            if (falta)
                *falta += c;
            continue;
        }
        tocar(tecla);
    }
    tocar(caja->findChild<QPushButton*>(QStringLiteral("OKButton")));
}

// Gives `numero` on the keypad of the open number box: "C", its digits and "," and Enter. A box that
// refuses it stays open.
inline void marcarEnTeclado(dglNumberBox* caja, const QString& numero)
{
    tocar(caja->findChild<QPushButton*>(QStringLiteral("cmdBack")));
    for (const QChar c : numero) {
        const QString nombre = c == u',' ? QStringLiteral("cmdDot") : QStringLiteral("cmdNum(%1)").arg(c);
        if (auto* tecla = caja->findChild<QPushButton*>(nombre))
            tocar(tecla);
    }
    tocar(caja->findChild<QPushButton*>(QStringLiteral("cmdSign")));
}

// The part of a box a finger touches to write in it: an editable list's line, a text area's page,
// the line inside a box made of several widgets; the box itself otherwise.
inline QWidget* blancoDe(QWidget* caja)
{
    if (auto* lista = qobject_cast<QComboBox*>(caja); lista && lista->lineEdit())
        return lista->lineEdit();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(caja))
        return area->viewport();
    if (auto* giro = qobject_cast<QAbstractSpinBox*>(caja))
        return giro->findChild<QLineEdit*>();
    if (!qobject_cast<QLineEdit*>(caja))
        if (auto* linea = caja->findChild<QLineEdit*>(); linea && linea->isVisible())
            return linea;
    return caja;
}

// Fills a box as a finger does: touches it and answers the keypad (numbers) or the keyboard (text)
// that opens, "C" first so that what it held is replaced. False when neither opened within `ms`: the
// box cannot be filled by touch. What no key writes is told in `falta`.
inline bool llenarEn(QWidget* donde, QPoint punto, const QString& valor, QString* falta = nullptr, int ms = kEsperaMs);
inline bool llenar(QWidget* caja, const QString& valor, QString* falta = nullptr, int ms = kEsperaMs)
{
    QWidget* blanco = blancoDe(caja);
    medir(caja); // the box as a person sees it, whatever part of it takes the touch
    const bool lleno = llenarEn(blanco, blanco->rect().center(), valor, falta, ms);
    mirarTrasToque();
    return lleno;
}

// The same at a point of a widget: a cell of a grid.
inline bool llenarEn(QWidget* donde, QPoint punto, const QString& valor, QString* falta, int ms)
{
    auto hecho = std::make_shared<bool>(false);
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    auto mirar = std::make_shared<std::function<void()>>();
    *mirar = [=] {
        QTimer::singleShot(10, [=] {
            // A look left pending when the wait ended must not answer the next box's keys.
            if (*hecho || !*mirar)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* teclado = qobject_cast<dlgInputBox*>(modal); teclado && teclado->isVisible()) {
                *hecho = true;
                escribirEnTeclado(teclado, valor, falta);
            } else if (auto* numeros = qobject_cast<dglNumberBox*>(modal); numeros && numeros->isVisible()) {
                *hecho = true;
                marcarEnTeclado(numeros, valor);
            } else if (reloj->elapsed() < ms && *mirar) {
                (*mirar)();
            }
        });
    };
    (*mirar)();
    toque(donde, punto);
    while (!*hecho && reloj->elapsed() < ms)
        QTest::qWait(10);
    *mirar = {}; // breaks the cycle of the watcher holding itself
    return *hecho;
}

// Taps `numero` on a keypad laid on a screen: its digits and comma, then Enter when `enter`.
inline void marcarEnPanel(xcKeypad* teclado, const QString& numero, bool enter = false)
{
    for (const QChar c : numero) {
        const QString nombre = c == u',' ? QStringLiteral("cmdDot") : QStringLiteral("cmdNum(%1)").arg(c);
        if (auto* tecla = teclado->findChild<QPushButton*>(nombre))
            tocar(tecla);
    }
    if (enter)
        tocar(teclado->findChild<QPushButton*>(QStringLiteral("cmdSign")));
}

// Touches the arrow at the end of a scroll bar, toward its end (down, right) or its start: a
// finger's square at each end of the bar. False when the bar is not shown or the touch moved nothing.
inline bool tocarFlecha(QScrollBar* barra, bool haciaElFinal)
{
    if (!barra || !barra->isVisible() || !barra->isEnabled())
        return false;
    const bool vertical = barra->orientation() == Qt::Vertical;
    const int lado = vertical ? barra->width() : barra->height();
    const int largo = vertical ? barra->height() : barra->width();
    const int donde = haciaElFinal ? largo - lado / 2 : lado / 2;
    const int antes = barra->value();
    const QPoint punto = vertical ? QPoint(lado / 2, donde) : QPoint(donde, lado / 2);
    medir(barra, QRect(punto - QPoint(lado / 2, lado / 2), QSize(lado, lado)), QStringLiteral("flecha"));
    toque(barra, punto);
    return barra->value() != antes;
}

// Brings a cell of a list or grid into its window as a finger does, touching the arrows of its scroll
// bars toward it until the cell shows whole (or, a cell larger than the window, fills it). Nothing
// is scrolled by code: a list whose bar is not shown, or does not move at a touch, cannot be brought
// and gives false, as it defeats a finger.
inline bool alaVista(QAbstractItemView* vista, const QModelIndex& celda, int toques = 600)
{
    for (int i = 0; i < toques; ++i) {
        const QRect r = vista->visualRect(celda);
        const QRect ventana = vista->viewport()->rect();
        if (!r.isValid())
            return false;
        // -1 toward the start, 1 toward the end, 0 where it stands.
        const auto falta = [](int desde, int hasta, int tope) {
            if (hasta - desde + 1 >= tope)
                return desde > 0 ? 1 : hasta < tope - 1 ? -1 : 0;
            return desde < 0 ? -1 : hasta >= tope ? 1 : 0;
        };
        const int vertical = falta(r.top(), r.bottom(), ventana.height());
        const int horizontal = falta(r.left(), r.right(), ventana.width());
        if (vertical == 0 && horizontal == 0) {
            medir(vista->viewport(), r.intersected(ventana), nombreDe(vista) + QStringLiteral(" ") + celda.data().toString());
            return true;
        }
        QScrollBar* barra = vertical != 0 ? vista->verticalScrollBar() : vista->horizontalScrollBar();
        if (!tocarFlecha(barra, (vertical != 0 ? vertical : horizontal) > 0))
            return false;
    }
    return false;
}

// Opens a list by its arrow (or, `porSuTexto`, by a touch on the text it shows) and touches the row
// `texto`, its rows scrolled by touch first. False when the list holds no such row, its rows did not
// open or no touch brings the row into view.
inline bool elegir(QComboBox* lista, const QString& texto, bool porSuTexto = false)
{
    const int fila = lista->findText(texto);
    if (fila < 0)
        return false;
    medir(lista);
    const QPoint donde = porSuTexto ? QPoint(lista->width() / 4, lista->height() / 2) : QPoint(lista->width() - 12, lista->height() / 2);
    toque(lista, donde);
    QAbstractItemView* filas = lista->view();
    if (!QTest::qWaitFor([filas] { return filas->isVisible(); }, kEsperaMs))
        return false;
    // An open list takes no touch within a double click's time of showing: a person waits that long
    // after it shows, and the list's own timer of it, due by then however late this process ran, is
    // let fire before the next touch.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCoreApplication::processEvents();
    const QModelIndex indice = filas->model()->index(fila, lista->modelColumn(), filas->rootIndex());
    if (!alaVista(filas, indice))
        return false;
    toque(filas->viewport(), filas->visualRect(indice).center());
    (void)QTest::qWaitFor([filas] { return !filas->isVisible(); }, kEsperaMs);
    mirarTrasToque();
    return lista->currentIndex() == fila;
}

// How tall tab `i` of `pestanas` is as drawn, the part a finger sees: the rows, across the tab's
// middle, where the control differs from the same row beside the last tab. A tab not chosen may be
// drawn lower than its place and the page's frame may cover its foot; what shows is what counts.
// -1 when the tabs leave no room beside them to compare with.
inline int altoVisto(QTabWidget* pestanas, int i)
{
    QTabBar* barra = pestanas->tabBar();
    const QImage imagen = pestanas->grab().toImage();
    const int x = barra->mapTo(pestanas, barra->tabRect(i).center()).x();
    const int fuera = barra->mapTo(pestanas, QPoint(barra->tabRect(barra->count() - 1).right() + 4, 0)).x();
    if (fuera >= imagen.width())
        return -1;
    const int arriba = barra->mapTo(pestanas, QPoint(0, 0)).y();
    int alto = 0;
    for (int y = arriba; y < std::min(imagen.height(), arriba + barra->height() + 8); ++y)
        if (imagen.pixel(x, y) != imagen.pixel(fuera, y))
            ++alto;
    return alto;
}

// Touches the tab titled `titulo`. False when there is none.
inline bool pestana(QTabWidget* pestanas, const QString& titulo)
{
    QTabBar* barra = pestanas->tabBar();
    for (int i = 0; i < barra->count(); ++i)
        if (barra->tabText(i).remove(QLatin1Char('&')) == titulo) {
            medir(barra, barra->tabRect(i), titulo);
            toque(barra, barra->tabRect(i).center());
            mirarTrasToque();
            return pestanas->currentIndex() == i;
        }
    return false;
}

// Runs `hacer` on the next window of type T that opens (a modal one from inside its own loop), once,
// within `ms`. True once it ran.
template <typename T>
class AlAbrirse
{
public:
    explicit AlAbrirse(std::function<void(T*)> hacer, int ms = kEsperaMs) : m_estado(std::make_shared<Estado>())
    {
        m_estado->hacer = std::move(hacer);
        m_estado->reloj.start();
        mirar(m_estado, ms);
    }
    // The watch ends with its scope: what it would do may name the scope's locals.
    ~AlAbrirse() { m_estado->terminado = true; }
    AlAbrirse(const AlAbrirse&) = delete;
    AlAbrirse& operator=(const AlAbrirse&) = delete;
    bool hecho() const { return m_estado->hecho; }

private:
    struct Estado {
        std::function<void(T*)> hacer;
        QElapsedTimer reloj;
        bool hecho = false;
        bool terminado = false;
    };
    static void mirar(std::shared_ptr<Estado> estado, int ms)
    {
        QTimer::singleShot(10, [estado, ms] {
            if (estado->hecho || estado->terminado)
                return;
            if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
                estado->hecho = true;
                estado->hacer(w);
                return;
            }
            if (estado->reloj.elapsed() < ms)
                mirar(estado, ms);
        });
    }

    std::shared_ptr<Estado> m_estado;
};

} // namespace DedoTactil
