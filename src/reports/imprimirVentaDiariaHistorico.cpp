// The sales by line of a closed day, laid out by absolute places on the roll.
#include "reports/VentaDiariaHistorico.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/MarcoReporte.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{
constexpr int kYCabeceras = 2500;
constexpr int kYPrimerItem = 3000;
constexpr int kPasoItem = 250;
constexpr int kXCantidad = 2000;
// The right edge of the values; each one starts its own width before it.
constexpr int kFinValor = 3200;

// Grouped with two decimals, as the stations write numbers.
QString numeroAgrupado(double valor)
{
    // The digits are written without sign and the sign is put back after: -5.5 gives "-5,50",
    // while -0.001 rounds to "0,00" and stays without a minus.
    const QString cifras = NumeroTexto::escribir(std::fabs(valor), 2);
    return (valor < 0 && cifras != QStringLiteral("0,00") ? QStringLiteral("-") : QString()) + cifras;
}

void en(ObjetoImpresora& objeto, int x, int y, const QString& texto)
{
    objeto.irA(x, y);
    objeto.texto(texto);
    objeto.finLinea();
}

void reglaCortaConTotal(MarcoReporte& marco, double total)
{
    marco.reglaCorta();
    marco.monto(QString(), QStringLiteral("TOTAL     ") + numeroAgrupado(total));
    marco.reglaCorta();
}
} // namespace

void imprimirVentaDiariaHistorico(imprimir& impresion, const QString& fecha,
                                  const LecturaVentasHistorico& lectura)
{
    // The date is checked before the report frame exists, so an unreadable one ends in a warning
    // with nothing sent to the printer.
    const QDate dia = Utilidades::LeerFecha(fecha);
    if (!dia.isValid()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Fecha no valida"));
        return;
    }
    MarcoReporte marco(impresion, QStringLiteral("VentaDiariaHistorico"));
    marco.ejecutar([&] {
        // Read ahead of abrir(), so a failing query stops the report before it is opened.
        const QList<LineaComanda> items = lectura.ventasProductoDia(dia);
        marco.abrir();
        ObjetoImpresora& objeto = marco.impresora();
        marco.linea(UsuarioActual.nick());
        marco.linea(dia.toString(QStringLiteral("yyyy/MM/dd")));
        marco.linea();
        const QString guiones(34, QLatin1Char('-'));
        marco.linea(guiones);
        marco.linea(QStringLiteral("C = CLIENTES"));
        marco.linea(QStringLiteral("B = BAJAS"));
        marco.linea(QStringLiteral("I = CORTESIAS"));
        marco.linea(guiones);

        en(objeto, 0, kYCabeceras, QStringLiteral("DESCRIPCION"));
        en(objeto, 1800, kYCabeceras, QStringLiteral("CANT"));
        en(objeto, 2500, kYCabeceras, QStringLiteral("TOTAL"));
        marco.regla();
        // Items stand at 3000, 3250, 3500 and so on; y grows once per item, after its three pieces
        // are placed.
        int y = kYPrimerItem;
        for (const LineaComanda& item : items) {
            // Sold lines carry a value; a courtesy is worth nothing.
            const QString marca =
                !Dinero::iguales(item.Valor, 0) ? QStringLiteral("C ") : QStringLiteral("I ");
            // The mark takes two characters and the name at most 14, which keeps the text short of
            // the quantity's place.
            en(objeto, 0, y, marca + item.NombreProducto.left(14));
            // The quantity goes out through numero(), not as text, so en() cannot place it.
            objeto.irA(kXCantidad, y);
            objeto.numero(item.Cantidad);
            objeto.finLinea();
            const QString valor = numeroAgrupado(item.Valor);
            // A value 700 wide begins at 2500 and ends at 3200.
            en(objeto, kFinValor - objeto.anchoTexto(valor), y, valor);
            y += kPasoItem;
        }
        marco.blancos(2);
        // The total comes from a reading of its own, not from adding the items printed above.
        reglaCortaConTotal(marco, lectura.totalVentasFecha(dia));
        marco.blancos(2);
        marco.cerrar();
    });
}

void imprimir::VentaDiariaHistorico(const QString& fecha)
{
    LecturaVentasHistorico lectura;
    lectura.ventasProductoDia = [](const QDate& dia) { return Dao_ConGen().ventasProductoDia(dia); };
    // The day is given as both ends of the range, which narrows the total to that one day.
    lectura.totalVentasFecha = [](const QDate& dia) { return Dao_ConGen().totalVentasFecha(dia, dia); };
    imprimirVentaDiariaHistorico(*this, fecha, lectura);
}
