#include "support/RecorridoMenu.h"

#include "screens/users/Frmmesero.h"
#include "screens/users/TablaOpciones.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"
#include "users/MenuUsuario.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace RecorridoMenu
{
namespace
{

// A chain of windows each opening the next is cut there: no walk of the day goes that deep at one touch.
constexpr int kVentanasPorToque = 8;
// The cells of a grid's first row touched, and the choices of a list, at most.
constexpr int kCeldasPorFila = 12;
constexpr int kOpcionesPorLista = 4;
// The states a touch brings inside one window looked at, at most, and the rounds of touches on the
// controls the touches before showed.
constexpr int kEstadosPorVentana = 8;
constexpr int kRondas = 3;

// The windows whose controls were touched already in this walk, by kind and title: a window met again
// is looked at again but not touched again, so that the walk ends however windows open one another.
QSet<QString> g_recorridas;

// Widgets known by a guard: one that is gone is no longer among them, so that a widget built where a
// gone one stood is a new one.
template <class T>
class Guardados
{
public:
    void insert(T* w) { m_lista << QPointer<T>(w); }
    bool contains(const T* w) const
    {
        return w && std::any_of(m_lista.cbegin(), m_lista.cend(), [w](const QPointer<T>& p) { return p.data() == w; });
    }
    // Every one inserted, gone or not.
    qsizetype size() const { return m_lista.size(); }

private:
    QList<QPointer<T>> m_lista;
};
using Ventanas = Guardados<QWidget>;

QString claveVentana(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('|') + w->windowTitle();
}

bool esTeclaDeTeclado(const QWidget* w)
{
    for (const QObject* o = w->parent(); o; o = o->parent())
        if (qobject_cast<const xcKeypad*>(o) || qobject_cast<const xcKeyboard*>(o))
            return true;
    return false;
}

QString nombreBoton(const QAbstractButton* b)
{
    const QString texto = QString(b->text()).remove(QLatin1Char('&')).simplified();
    if (!texto.isEmpty())
        return QStringLiteral("«%1»").arg(texto);
    return b->objectName().isEmpty() ? QString::fromLatin1(b->metaObject()->className()) : b->objectName();
}

QString nombreVentana(const QWidget* w)
{
    if (!w->windowTitle().isEmpty())
        return w->windowTitle();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

Ventanas ventanasVisibles()
{
    Ventanas r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r.insert(w);
    return r;
}

// A window opened by the touch: a new visible top-level window, popups and tips aside.
QWidget* ventanaNueva(const Ventanas& antes, const Ventanas& vistas)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !antes.contains(modal) && !vistas.contains(modal))
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || antes.contains(w) || vistas.contains(w))
            continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo == Qt::ToolTip || tipo == Qt::Popup || tipo == Qt::Desktop)
            continue;
        return w;
    }
    return nullptr;
}

void cerrarVentana(QWidget* ventana)
{
    const QPointer<QWidget> w(ventana);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->done(QDialog::Rejected); // past any question its close would ask
    else
        w->close();
    if (w && w->isVisible())
        w->hide();
}

// A finger's touch: the press, then the lift where the press was while the widget stands (a press
// may open a window whose walk closes the widget's own window and lets it go).
void tocarEn(QWidget* widget, QPoint punto)
{
    const QPointer<QWidget> w(widget);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, punto);
    if (w)
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, punto);
}

// Sees and closes each window that opens while a touch runs, a modal one from inside its own loop.
class Vigia : public QObject
{
public:
    Vigia(const Paso& desde, const Mirar& mirar, int niveles, Alcance alcance, const QString& toque)
        : m_desde(desde), m_mirar(mirar), m_niveles(niveles), m_alcance(alcance), m_toque(toque),
          m_antes(ventanasVisibles())
    {
        m_reloj.setInterval(0);
        QObject::connect(&m_reloj, &QTimer::timeout, this, [this] { atender(); });
        m_reloj.start();
    }

    // The windows left open once the touch returned, those opened without a loop of their own.
    int terminar()
    {
        atender();
        m_reloj.stop();
        return m_vistas.size();
    }

private:
    void atender()
    {
        while (QWidget* w = ventanaNueva(m_antes, m_vistas)) {
            m_vistas.insert(w);
            if (m_vistas.size() > kVentanasPorToque) {
                cerrarVentana(w);
                continue;
            }
            m_reloj.stop(); // a window opened while this one is walked is its own walk's
            QPointer<QWidget> ventana(w);
            QCoreApplication::processEvents();
            if (!ventana || !ventana->isVisible())
                continue;
            const Paso paso{m_desde.camino + QStringLiteral(" / ") + m_toque + QStringLiteral(" / ") + nombreVentana(w),
                            m_desde.pantalla, w, m_desde.nivel + 1};
            m_mirar(paso);
            if (ventana && ventana->isVisible() && m_niveles > 1)
                dialogos(paso, m_mirar, m_niveles - 1, m_alcance);
            if (ventana && ventana->isVisible())
                cerrarVentana(ventana);
            m_reloj.start();
        }
    }

    Paso m_desde;
    const Mirar& m_mirar;
    int m_niveles;
    Alcance m_alcance;
    QString m_toque;
    Ventanas m_antes;
    Ventanas m_vistas;
    QTimer m_reloj;
};

// The buttons a finger may touch on the window, in the order the window holds them.
QList<QPointer<QAbstractButton>> botones(QWidget* ventana, Alcance alcance)
{
    QList<QPointer<QAbstractButton>> r;
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
        const bool marca = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        if (b->window() != ventana->window() || (marca && alcance == Alcance::Ventanas) || esTeclaDeTeclado(b) ||
            esBotonCierre(b))
            continue;
        r << b;
    }
    return r;
}

QString nombreObjeto(const QWidget* w)
{
    const QWidget* nombrado = w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget() : w;
    return nombrado->objectName().isEmpty() ? QString::fromLatin1(nombrado->metaObject()->className())
                                            : nombrado->objectName();
}

// The grids and lists of the window a finger may touch a row of; a drop-down list's own popup aside.
QList<QPointer<QAbstractItemView>> listas(QWidget* ventana)
{
    QList<QPointer<QAbstractItemView>> r;
    for (QAbstractItemView* v : ventana->findChildren<QAbstractItemView*>())
        if (v->window() == ventana->window())
            r << v;
    return r;
}

QList<QPointer<QComboBox>> desplegables(QWidget* ventana)
{
    QList<QPointer<QComboBox>> r;
    for (QComboBox* c : ventana->findChildren<QComboBox*>())
        if (c->window() == ventana->window())
            r << c;
    return r;
}

// The controls the window shows now, by what they are, so that a state the window showed before is
// known again.
QSet<QString> mostrados(const QWidget* ventana)
{
    QSet<QString> r;
    for (const QWidget* w : ventana->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == ventana->window())
            r.insert(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('|') + w->objectName() +
                     QLatin1Char('|') + QString::number(reinterpret_cast<quintptr>(w)));
    return r;
}

} // namespace

bool esBotonCierre(const QAbstractButton* boton)
{
    if (const auto* general = qobject_cast<const BtnGeneral*>(boton->parentWidget());
        general && general->tipo() == BtnGeneral::Cerrar)
        return true;
    static const QRegularExpression cerrar(QStringLiteral("^\\s*(Cerrar|Salir|Regresar|Volver|Cancelar)\\b|\\by Salir\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return cerrar.match(boton->text()).hasMatch();
}

int dialogos(const Paso& desde, const Mirar& mirar, int niveles, Alcance alcance)
{
    if (niveles <= 0 || !desde.ventana)
        return 0;
    if (desde.nivel > 0) {
        const QString clave = claveVentana(desde.ventana->window());
        if (g_recorridas.contains(clave))
            return 0;
        g_recorridas.insert(clave);
    }
    // Every window and control below is held by a guard and looked at only while its window stands:
    // a touch may close the window, and a closed window may be gone by the next look.
    const QPointer<QWidget> ventana(desde.ventana);
    const auto abierta = [&] { return ventana && ventana->isVisible(); };
    int vistas = 0;
    Guardados<QObject> tocados;
    // What the window showed in any state seen so far: a touch that shows something new in it brings
    // a state worth looking at.
    QSet<QString> vistos = mostrados(ventana);
    int estados = 0;
    const auto tocar = [&](const QString& toque, const std::function<void()>& hacer) {
        {
            Vigia vigia(desde, mirar, niveles, alcance, toque);
            hacer();
            vistas += vigia.terminar();
        }
        if (alcance != Alcance::Estados || !abierta() || estados >= kEstadosPorVentana)
            return;
        QCoreApplication::processEvents();
        if (!abierta())
            return;
        QSet<QString> ahora = mostrados(ventana);
        if (ahora.subtract(vistos).isEmpty())
            return;
        vistos.unite(ahora);
        ++estados;
        mirar({desde.camino + QStringLiteral(" / ") + toque, desde.pantalla, ventana, desde.nivel});
    };
    // True when a button was touched: one a touch showed is touched in the next round.
    const auto tocarBotones = [&] {
        bool alguno = false;
        if (!abierta())
            return false;
        for (const QPointer<QAbstractButton>& b : botones(ventana, alcance)) {
            if (!abierta())
                return false; // the window closed itself at a touch
            if (!b || !b->isVisible() || !b->isEnabled() || tocados.contains(b))
                continue;
            tocados.insert(b);
            alguno = true;
            tocar(nombreBoton(b), [&] { tocarEn(b, b->rect().center()); });
        }
        return alguno;
    };
    const auto tocarVisibles = [&] {
        for (int ronda = 0; ronda < (alcance == Alcance::Estados ? kRondas : 1); ++ronda)
            if (!tocarBotones())
                break;
        // The cells of the first row of each grid and list, then the choices of each drop-down list.
        if (!abierta())
            return;
        for (const QPointer<QAbstractItemView>& v : listas(ventana)) {
            if (!abierta())
                return;
            if (!v || !v->isVisible() || !v->isEnabled() || !v->model() || tocados.contains(v))
                continue;
            tocados.insert(v);
            const auto* grid = qobject_cast<const FlexGrid*>(v->parentWidget());
            const int fila = grid ? grid->FixedRows() : 0;
            for (int c = 0; c < std::min(kCeldasPorFila, v->model()->columnCount()); ++c) {
                if (!v || !abierta() || !v->model() || fila >= v->model()->rowCount())
                    break;
                const QRect celda = v->visualRect(v->model()->index(fila, c));
                if (celda.isEmpty() || !v->viewport()->rect().contains(celda.center()))
                    continue;
                tocar(QStringLiteral("fila %1 celda %2 de %3").arg(fila).arg(c).arg(nombreObjeto(v)),
                      [&] { tocarEn(v->viewport(), celda.center()); });
            }
        }
        if (!abierta())
            return;
        for (const QPointer<QComboBox>& c : desplegables(ventana)) {
            if (!abierta())
                return;
            if (!c || !c->isVisible() || !c->isEnabled() || tocados.contains(c))
                continue;
            tocados.insert(c);
            const int inicial = c->currentIndex();
            for (int i = 0; i < std::min(kOpcionesPorLista, c->count()); ++i) {
                if (!c || !abierta())
                    break;
                if (i == inicial)
                    continue;
                // As a touch on the option chooses it: the list takes it and says it was chosen.
                tocar(QStringLiteral("«%1» de %2").arg(c->itemText(i), nombreObjeto(c)), [&] {
                    c->setCurrentIndex(i);
                    if (c)
                        emit c->activated(i);
                });
            }
        }
    };
    // Each page of a tabbed window is seen as it shows before any touch can close the window, then
    // its buttons are touched there.
    QList<QPointer<QTabWidget>> pestanas;
    for (QTabWidget* t : ventana->findChildren<QTabWidget*>())
        if (t->window() == ventana->window())
            pestanas << t;
    const auto porPagina = [&](const std::function<void(QTabWidget*, int)>& hacer) {
        for (const QPointer<QTabWidget>& t : pestanas) {
            const int inicial = t ? t->currentIndex() : 0;
            for (int i = 0; t && i < t->count(); ++i) {
                if (!abierta())
                    return;
                if (!t->isVisible() || !t->isTabEnabled(i) || i == inicial)
                    continue;
                t->setCurrentIndex(i);
                QCoreApplication::processEvents();
                if (!abierta() || !t)
                    return;
                vistos.unite(mostrados(ventana)); // the page itself is seen as a page
                hacer(t, i);
            }
            if (t && abierta())
                t->setCurrentIndex(inicial);
        }
    };
    porPagina([&](QTabWidget* t, int i) {
        mirar({desde.camino + QStringLiteral(" / ") + QString(t->tabText(i)).remove(QLatin1Char('&')),
               desde.pantalla, ventana, desde.nivel});
    });
    tocarVisibles();
    porPagina([&](QTabWidget*, int) { tocarVisibles(); });
    return vistas;
}

QStringList recorrer(Frmmesero& inicio, const Mirar& mirar, int niveles, Alcance alcance)
{
    const MenuUsuario menu = MenuUsuario::construir();
    QStringList captions = MenuUsuario::captions(menu.MenuPrincipal);
    for (const MapaMenu& sub : menu.SubMenus)
        captions << MenuUsuario::captions(sub);
    captions.removeDuplicates();

    QStringList vistas;
    g_recorridas.clear();
    for (const QString& caption : captions) {
        const TablaOpciones::Fila* fila = TablaOpciones::buscar(caption);
        if (!fila || fila->accion != TablaOpciones::Accion::Pantalla || vistas.contains(fila->pantalla))
            continue;
        inicio.EntrarOpcion(caption);
        QPointer<QWidget> pantalla = inicio.pantallaAbierta(fila->pantalla);
        if (!pantalla)
            continue; // refused with a message, or not built in this version
        vistas << fila->pantalla;
        // As the main window shows it: a screen maximised under a window's frame, a dialog at its own size.
        QWidget* ventana = pantalla->window();
        if (ventana != &inicio && ventana->minimumSize() != ventana->maximumSize()) {
            ventana->setWindowState(Qt::WindowNoState); // maximised on the test's own screen size
            ventana->resize(kAnchoPantalla, kAltoPantalla);
        }
        QCoreApplication::processEvents();
        const Paso paso{caption, fila->pantalla, pantalla, 0};
        mirar(paso);
        if (pantalla && niveles > 0)
            dialogos(paso, mirar, niveles, alcance);
        if (pantalla)
            pantalla->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return vistas;
}

} // namespace RecorridoMenu
