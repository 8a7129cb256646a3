#include "app/InformesHistorico.h"

#include "cash_counts/InformeCierreDiario.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "history/Dao_ConGen.h"
#include "history/EnlacesHistorico.h"
#include "printing/ErrorImpresion.h"
#include "printing/imprimir.h"
#include "reports/RelacionFacturasDia.h"

#include <functional>

namespace InformesHistorico
{

namespace
{
// The reports drop their document on a failure; what is left is telling the user why.
void informar(const QString& procedimiento, const std::function<void()>& imprimirInforme)
{
    try {
        imprimirInforme();
    } catch (const ErrorImpresion& e) {
        ModuleMsg::MensajeAdvertencia(e.texto());
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Modulo"),
                         QStringLiteral("InformesHistorico"));
    }
}
} // namespace

void vincular()
{
    InformeCierreDiario::vincular([](const QString& primeraFecha, const QString& ultimaFecha) {
        informar(QStringLiteral("CierreDiario"), [&] { imprimir().CierreDiario(primeraFecha, ultimaFecha); });
    });
    EnlacesHistorico::vincularRelacion([](bool agruparPorMesa, const QString& desde, const QString& hasta) {
        informar(QStringLiteral("RelacionFacturas"),
                 [&] { imprimir().RelacionFacturas(agruparPorMesa, desde, hasta); });
    });
    // The day's relation prints its date the way people read it on the roll, "yyyy/MM/dd".
    vincularRelacionFacturasDia([](QString& fecha) {
        Recordset filas = Dao_ConGen().RelacionFacturas(fecha);
        fecha.replace(QLatin1Char('-'), QLatin1Char('/'));
        return filas;
    });
}

} // namespace InformesHistorico
