// The invoice relations of one closed day, by tab stops or by fixed places on the roll.
#include "reports/RelacionFacturasDia.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reparto.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"


namespace
{

LecturaRelacionDia g_lectura;

constexpr int kColumnaBase = 15;
constexpr int kColumnaImpuesto = 25;
constexpr int kColumnaTotal = 35;

constexpr int kYTitulos = 2000;
constexpr int kYPrimeraFila = 2500;
constexpr int kPaso = 250;
constexpr int kXBase = 1000;
constexpr int kXImpuesto = 1700;
constexpr int kXTotal = 2800;
constexpr int kFinBase = 1500;
constexpr int kFinImpuesto = 2600;
constexpr int kFinTotal = 3400;
constexpr int kYReglaTotales = 2850;
constexpr int kYTotales = 3100;
constexpr int kYReglaFinal = 3350;

// The sums of the rows as they print: each amount in whole pesos, as FormatoReporte::Miles writes it.
struct Sumas {
    double base = 0, impuesto = 0, total = 0;
    void sumar(double b, double i, double t)
    {
        base += Reparto::redondear(b);
        impuesto += Reparto::redondear(i);
        total += Reparto::redondear(t);
    }
};

class Columnas
{
public:
    Columnas(MarcoReporte& marco, bool posiciones) : m_marco(marco), m_posiciones(posiciones) {}

    void titulos()
    {
        if (m_posiciones) {
            en(0, kYTitulos, QStringLiteral("FACT. Nro"));
            en(kXBase, kYTitulos, QStringLiteral("BASE"));
            en(kXImpuesto, kYTitulos, QStringLiteral("IMPUESTO"));
            en(kXTotal, kYTitulos, QStringLiteral("TOTAL"));
        } else {
            fila(QStringLiteral("FACT. Nro"), QStringLiteral("BASE"), QStringLiteral("IMPUESTO"),
                 QStringLiteral("TOTAL"));
        }
        m_marco.regla();
    }

    void fila(int n, const QString& numero, double base, double impuesto, double total)
    {
        const QString b = FormatoReporte::Miles(base);
        const QString i = FormatoReporte::Miles(impuesto);
        const QString t = FormatoReporte::Miles(total);
        if (!m_posiciones) {
            fila(numero, b, i, t);
            return;
        }
        const int y = kYPrimeraFila + kPaso * n;
        en(0, y, numero);
        montos(y, b, i, t);
    }

    void totales(int n, const Sumas& s)
    {
        const QString b = FormatoReporte::Miles(s.base);
        const QString i = FormatoReporte::Miles(s.impuesto);
        const QString t = FormatoReporte::Miles(s.total);
        if (!m_posiciones) {
            m_marco.regla();
            fila(QStringLiteral("Totales"), b, i, t);
            m_marco.regla();
            return;
        }
        const QString regla(25, QLatin1Char('='));
        en(kXBase, kYReglaTotales + kPaso * n, regla);
        en(0, kYTotales + kPaso * n, QStringLiteral("Totales"));
        montos(kYTotales + kPaso * n, b, i, t);
        en(kXBase, kYReglaFinal + kPaso * n, regla);
    }

private:
    void fila(const QString& a, const QString& b, const QString& c, const QString& d)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        objeto.texto(a);
        objeto.tab(kColumnaBase);
        objeto.texto(b);
        objeto.tab(kColumnaImpuesto);
        objeto.texto(c);
        objeto.tab(kColumnaTotal);
        objeto.texto(d);
        objeto.finLinea();
    }
    void montos(int y, const QString& b, const QString& i, const QString& t)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        en(kFinBase - objeto.anchoTexto(b), y, b);
        en(kFinImpuesto - objeto.anchoTexto(i), y, i);
        en(kFinTotal - objeto.anchoTexto(t), y, t);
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
};

} // namespace

void imprimirRelacionFacturasDia(imprimir& impresion, QString& fecha, bool posiciones,
                                 const LecturaRelacionDia& lectura)
{
    MarcoReporte marco(impresion, posiciones ? QStringLiteral("RelacionFacturasHistorico2")
                                             : QStringLiteral("RelacionFacturasHistorico"));
    marco.ejecutar([&] {
        Recordset filas = lectura(fecha);
        marco.abrir();
        marco.linea(UsuarioActual.nombre());
        marco.linea(fecha);
        marco.blancos(2);
        marco.regla();
        Columnas columnas(marco, posiciones);
        columnas.titulos();
        Sumas sumas;
        int n = 0;
        for (; !filas.Eof(); filas.MoveNext(), ++n) {
            const QString numero = FacturaPrefijo + (posiciones ? QString() : QStringLiteral("-")) +
                                   filas.texto(QStringLiteral("idFactura"));
            const double base = filas.numero(QStringLiteral("Base"));
            const double impuesto = filas.numero(QStringLiteral("Impuesto"));
            const double total = filas.numero(QStringLiteral("total"));
            columnas.fila(n, numero, base, impuesto, total);
            sumas.sumar(base, impuesto, total);
        }
        columnas.totales(n, sumas);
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
