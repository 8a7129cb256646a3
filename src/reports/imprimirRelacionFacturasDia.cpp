// The invoice relations of one closed day, by tab stops or by fixed places on the roll.
#include "reports/RelacionFacturasDia.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reparto.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/ColumnasRollo.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <algorithm>

namespace
{

LecturaRelacionDia g_lectura;

// Starting stops handed to ColumnasRollo for the tab-stop layout, after column 1 for the invoice
// number.
constexpr int kColumnaBase = 15;
constexpr int kColumnaImpuesto = 25;
constexpr int kColumnaTotal = 35;

constexpr int kYTitulos = 2000;
constexpr int kYPrimeraFila = 2500;
constexpr int kPaso = 250;
constexpr int kXBase = 1000;
constexpr int kXImpuesto = 1700;
constexpr int kXTotal = 2800;
// Right edges where the amounts end, in the same units as the kX places, which are where the
// titles begin.
constexpr int kFinBase = 1500;
constexpr int kFinImpuesto = 2600;
constexpr int kFinTotal = 3400;
// Heights of the totals block for a day without rows; each row pushes them down by kPaso. With 3
// rows the last one stands at 3000 and these become 3600, 3850 and 4100.
constexpr int kYReglaTotales = 2850;
constexpr int kYTotales = 3100;
constexpr int kYReglaFinal = 3350;

// The sums of the rows as they print: each amount in whole pesos, as FormatoReporte::Miles writes it.
struct Sumas {
    double base = 0, impuesto = 0, total = 0;
    void sumar(double b, double i, double t)
    {
        // Rounding before adding keeps the sum equal to the printed column: two rows of 1000.4
        // print as 1000 and add up to 2000, while the exact 2000.8 would print as 2001.
        base += Reparto::redondear(b);
        impuesto += Reparto::redondear(i);
        total += Reparto::redondear(t);
    }
};

// One printed row: the invoice (or "Totales") and its three amounts as they print.
struct Renglon {
    QString numero, base, impuesto, total;
    // The order is that of the columns; the constructor counts on it when it pairs text i + 1 with
    // edge i.
    QStringList textos() const { return {numero, base, impuesto, total}; }
};

Renglon renglon(const QString& numero, double base, double impuesto, double total)
{
    return {numero, FormatoReporte::Miles(base), FormatoReporte::Miles(impuesto), FormatoReporte::Miles(total)};
}

const Renglon kTitulos{QStringLiteral("FACT. Nro"), QStringLiteral("BASE"), QStringLiteral("IMPUESTO"),
                       QStringLiteral("TOTAL")};

// The relation's columns. By tab stops they are laid from their widest texts (ColumnasRollo). By
// places, each amount ends at its column's edge; a column whose widest amount would reach the
// column before it moves right by what it lacks, with its title, and when the amounts then pass
// the roll's 40 columns the relation is laid by tab stops instead.
class Columnas
{
public:
    // The rows must already include the totals row, whose sums are often the widest texts. The tab
    // stops are measured even when places were asked for, because the check at the end may fall
    // back to them.
    Columnas(MarcoReporte& marco, bool posiciones, const QList<Renglon>& renglones)
        : m_marco(marco), m_posiciones(posiciones)
    {
        m_tabulado.medir(kTitulos.textos());
        for (const Renglon& r : renglones)
            m_tabulado.medir(r.textos());
        if (!m_posiciones)
            return;
        ObjetoImpresora& objeto = m_marco.impresora();
        int anchos[4] = {0, 0, 0, 0};
        for (const Renglon& r : renglones) {
            const QStringList t = r.textos();
            for (int i = 0; i < 4; ++i)
                anchos[i] = std::max(anchos[i], objeto.anchoTexto(t[i]));
        }
        const int blanco = objeto.anchoTexto(QStringLiteral(" "));
        int antes = anchos[0];
        for (int i = 0; i < 3; ++i) {
            // An edge moves only when it must. If the base ends at 1500, a blank is 85 wide and
            // the widest tax 1100, the tax needs 2685 and leaves its usual 2600; the total is then
            // measured from 2685.
            m_fin[i] = std::max(kFines[i], antes + blanco + anchos[i + 1]);
            antes = m_fin[i];
        }
        // The width of 40 zeros stands for the roll's width. The choice falls here, before the
        // titles, so that titles, rows and totals share one layout.
        if (m_fin[2] > objeto.anchoTexto(QString(MarcoReporte::kAncho, QLatin1Char('0'))))
            m_posiciones = false;
    }

    void titulos()
    {
        if (m_posiciones) {
            en(0, kYTitulos, kTitulos.numero);
            en(kXBase + corrimiento(0), kYTitulos, kTitulos.base);
            en(kXImpuesto + corrimiento(1), kYTitulos, kTitulos.impuesto);
            en(kXTotal + corrimiento(2), kYTitulos, kTitulos.total);
        } else {
            m_tabulado.fila(m_marco.impresora(), kTitulos.textos());
        }
        m_marco.regla();
    }

    // Rows count from 0 and set the height only in the layout by places; tab stops simply print
    // the next line.
    void fila(int n, const Renglon& r)
    {
        if (!m_posiciones) {
            m_tabulado.fila(m_marco.impresora(), r.textos());
            return;
        }
        const int y = kYPrimeraFila + kPaso * n;
        en(0, y, r.numero);
        montos(y, r);
    }

    // Here n is the number of rows already printed, so the block lands below the last of them.
    void totales(int n, const Renglon& r)
    {
        if (!m_posiciones) {
            m_marco.regla();
            m_tabulado.fila(m_marco.impresora(), r.textos());
            m_marco.regla();
            return;
        }
        const QString regla(25, QLatin1Char('='));
        en(kXBase, kYReglaTotales + kPaso * n, regla);
        en(0, kYTotales + kPaso * n, r.numero);
        montos(kYTotales + kPaso * n, r);
        en(kXBase, kYReglaFinal + kPaso * n, regla);
    }

private:
    static constexpr int kFines[3] = {kFinBase, kFinImpuesto, kFinTotal};

    int corrimiento(int columna) const { return m_fin[columna] - kFines[columna]; }
    void montos(int y, const Renglon& r)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        // The text starts its own width before the edge: an amount 680 wide that ends at 1500
        // begins at 820.
        en(m_fin[0] - objeto.anchoTexto(r.base), y, r.base);
        en(m_fin[1] - objeto.anchoTexto(r.impuesto), y, r.impuesto);
        en(m_fin[2] - objeto.anchoTexto(r.total), y, r.total);
    }
    // Every placed item is a line of its own.
    void en(int x, int y, const QString& texto)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        objeto.irA(x, y);
        objeto.texto(texto);
        objeto.finLinea();
    }

    MarcoReporte& m_marco;
    bool m_posiciones;
    ColumnasRollo m_tabulado{{1, kColumnaBase, kColumnaImpuesto, kColumnaTotal}};
    int m_fin[3] = {kFinBase, kFinImpuesto, kFinTotal};
};

} // namespace

void imprimirRelacionFacturasDia(imprimir& impresion, QString& fecha, bool posiciones,
                                 const LecturaRelacionDia& lectura)
{
    // The name follows the layout asked for, even if Columnas later falls back to tab stops.
    MarcoReporte marco(impresion, posiciones ? QStringLiteral("RelacionFacturasHistorico2")
                                             : QStringLiteral("RelacionFacturasHistorico"));
    marco.ejecutar([&] {
        // The day is read before the roll is opened, so a reader that throws stops the report
        // ahead of abrir().
        Recordset filas = lectura(fecha);
        marco.abrir();
        marco.linea(UsuarioActual.nombre());
        marco.linea(fecha);
        marco.blancos(2);
        marco.regla();
        // The rows are gathered first because the column widths depend on all of them, and the
        // titles are printed before any row.
        QList<Renglon> renglones;
        Sumas sumas;
        for (; !filas.Eof(); filas.MoveNext()) {
            const QString numero = FacturaPrefijo + (posiciones ? QString() : QStringLiteral("-")) +
                                   filas.texto(QStringLiteral("idFactura"));
            const double base = filas.numero(QStringLiteral("Base"));
            const double impuesto = filas.numero(QStringLiteral("Impuesto"));
            const double total = filas.numero(QStringLiteral("total"));
            renglones.append(renglon(numero, base, impuesto, total));
            sumas.sumar(base, impuesto, total);
        }
        const Renglon totales = renglon(QStringLiteral("Totales"), sumas.base, sumas.impuesto, sumas.total);
        // The totals join a copy, to be measured; renglones itself keeps just the invoices for the
        // loop below.
        Columnas columnas(marco, posiciones, QList<Renglon>(renglones) << totales);
        columnas.titulos();
        // n outlives the loop because totales() needs the count. A day without invoices leaves it
        // at 0 and still prints titles and zero totals.
        int n = 0;
        for (; n < renglones.size(); ++n)
            columnas.fila(n, renglones[n]);
        columnas.totales(n, totales);
        marco.blancos(2);
        marco.cerrar();
    });
}

void vincularRelacionFacturasDia(LecturaRelacionDia lectura)
{
    g_lectura = std::move(lectura);
}

namespace
{
// Both members pass through here, so that without a bound reader the user gets a notice and no
// report is started.
void relacionDia(imprimir& impresion, QString& fecha, bool posiciones)
{
    if (!g_lectura) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral(
            "La relación de facturas de un día cerrado aún no está disponible en esta versión."));
        return;
    }
    imprimirRelacionFacturasDia(impresion, fecha, posiciones, g_lectura);
}
} // namespace

void imprimir::RelacionFacturasHistorico(QString& fecha)
{
    relacionDia(*this, fecha, false);
}

void imprimir::RelacionFacturasHistorico2(QString& fecha)
{
    relacionDia(*this, fecha, true);
}
