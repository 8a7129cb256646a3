/*
 * Draws two sample tables of an invoice's product lines, one per layout, and frames the one chosen
 * in TemaEstructuraFactura. The samples are filled once, at construction. A click on a grid goes
 * through elegir, which stores the layout in the model and then calls mostrar to redraw both
 * frames from it, so exactly one is marked after each call.
 */
#include "screens/settings/VistaEstructuraFactura.h"

#include "settings/panel/TemaEstructuraFactura.h"
#include "ui/grid/FlexGrid.h"

#include <QFrame>
#include <QVariant>

namespace
{

// Fixed sample lines: quantity, product and value for the simple layout; product, quantity, unit
// value and total for the compound one.
const char* const kSimple[6][3] = {
    {"Cnt", "Producto", "Valor"},
    {"1", "Nombre producto 1", "1.000"},
    {"20", "Nombre producto 2", "30.000"},
    {"30", "Nombre producto 3", "150.000"},
    {"100", "Nombre producto 4", "1.500"},
    {"5", "Nombre producto 5", "2.500"},
};
// Each total is quantity times unit value, with the dot separating thousands: 20 x 1.500 = 30.000.
// The totals match the values of the simple layout.
const char* const kCompuesta[6][4] = {
    {"PRODUCTO", "CANT", "V.UNI", "TOTAL"},
    {"Nombre producto 1", "1", "1.000", "1.000"},
    {"Nombre producto 2", "20", "1.500", "30.000"},
    {"Nombre producto 3", "30", "5.000", "150.000"},
    {"Nombre producto 4", "100", "15", "1.500"},
    {"Nombre producto 5", "5", "500", "2.500"},
};
constexpr int kAnchosSimple[] = {400, 2000, 800};
constexpr int kAnchosCompuesta[] = {1500, 400, 700, 700};
// The sample widths keep their proportions but grow so that no sample text is cut on the screen.
constexpr double kAmpliacion = 1.6;

// N is deduced from both arrays, so a table and a width list with different column counts do not
// compile.
template <int N> void llenar(FlexGrid& g, const char* const (&filas)[6][N], const int (&anchos)[N])
{
    g.setRows(6);
    g.setCols(N);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRowHeight(0, 400);
    for (int c = 0; c < N; ++c) {
        // A base width of 400 becomes 640.
        g.setColWidth(c, static_cast<int>(anchos[c] * kAmpliacion));
        for (int f = 0; f < 6; ++f)
            g.setTextMatrix(f, c, QString::fromLatin1(filas[f][c]));
    }
}

// The unmarked frame keeps a transparent border of the same 3px, so marking it does not shift its
// contents. The #name selector keeps the border off child widgets, so the frame needs an object
// name.
void bordear(QFrame* marco, bool visible)
{
    marco->setProperty("marcado", visible);
    marco->setStyleSheet(visible ? QStringLiteral("#%1 { border: 3px solid rgb(0, 120, 215); }").arg(marco->objectName())
                                 : QStringLiteral("#%1 { border: 3px solid transparent; }").arg(marco->objectName()));
}

} // namespace

VistaEstructuraFactura::VistaEstructuraFactura(QWidget* pestanas, TemaEstructuraFactura& tema)
    : QObject(pestanas), m_tema(tema),
      m_simple(pestanas->findChild<FlexGrid*>(QStringLiteral("TablaPresentacionProdcutos1"))),
      m_compuesta(pestanas->findChild<FlexGrid*>(QStringLiteral("TablaPresentacionProdcutos2"))),
      m_bordeSimple(pestanas->findChild<QFrame*>(QStringLiteral("FrameBorde0"))),
      m_bordeCompuesta(pestanas->findChild<QFrame*>(QStringLiteral("FrameBorde1")))
{
    llenarMuestras();
    connect(m_simple, &FlexGrid::Click, this, [this] { elegir(false); });
    connect(m_compuesta, &FlexGrid::Click, this, [this] { elegir(true); });
    mostrar();
}

void VistaEstructuraFactura::llenarMuestras()
{
    llenar(*m_simple, kSimple, kAnchosSimple);
    llenar(*m_compuesta, kCompuesta, kAnchosCompuesta);
}

void VistaEstructuraFactura::elegir(bool compuesta)
{
    m_tema.elegirPresentacion(compuesta);
    mostrar();
}

void VistaEstructuraFactura::mostrar()
{
    bordear(m_bordeSimple, !m_tema.presentacionCompuesta());
    bordear(m_bordeCompuesta, m_tema.presentacionCompuesta());
}

// Answers from the property bordear left on the frame, that is, from what was last drawn and not
// from the model.
bool VistaEstructuraFactura::marcada(bool compuesta) const
{
    return (compuesta ? m_bordeCompuesta : m_bordeSimple)->property("marcado").toBool();
}
