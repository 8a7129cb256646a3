#include "parties/panel/ReservasModelo.h"

#include "foundation/base/NumeroTexto.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "settings/VariablesGlobales.h"

const QColor ReservasModelo::kPendiente(255, 192, 192);
const QColor ReservasModelo::kCumplida(128, 255, 128);
const QColor ReservasModelo::kMarcoPendiente(128, 128, 128);

void ReservasModelo::limpiar()
{
    m_id = 0;
    m_tercero = DatosTercero();
    m_tercero.cliente = true;
}

clsReserva ReservasModelo::cargar(int idReserva)
{
    m_id = idReserva;
    return DAO_Reservas().getReserva(idReserva);
}

void ReservasModelo::normalizarAbonos(Cajas& cajas)
{
    for (QString* caja : {&cajas.efectivo, &cajas.tarjeta, &cajas.consignacion}) {
        if (!NumeroTexto::esNumero(*caja))
            *caja = QStringLiteral("0");
    }
}

namespace
{

// A deposit in pesos as a Colombian writes them ("20.000" is twenty thousand), with a fraction only
// where the business bills with decimals. Zero is no deposit; the sign is left as it was.
NumeroTexto::ValorTecleado leerAbono(const QString& texto)
{
    NumeroTexto::ReglaValor dinero;
    dinero.dinero = true;
    dinero.admiteCero = true;
    dinero.admiteNegativo = true;
    return NumeroTexto::leerValor(texto, dinero);
}

} // namespace

bool ReservasModelo::validar(const Cajas& cajas, Rechazo& rechazo)
{
    bool esNumero = false;
    const double personas = NumeroTexto::leer(cajas.personas, &esNumero);
    // A count of guests has no fraction and reads "." only as a thousands mark.
    NumeroTexto::ReglaValor entero;
    entero.soloEnteros = true;
    entero.admiteCero = true;
    entero.admiteNegativo = true;
    const NumeroTexto::ValorTecleado cuenta = NumeroTexto::leerValor(cajas.personas, entero);
    const struct {
        const QString& texto;
        Foco foco;
    } abonos[] = {{cajas.efectivo, Foco::Efectivo},
                  {cajas.tarjeta, Foco::Tarjeta},
                  {cajas.consignacion, Foco::Consignacion}};
    if (cajas.nombre.isEmpty())
        rechazo = {QStringLiteral("Debe seleccionar un cliente para la reserva"), IconoMensaje::Informacion,
                   Foco::Ninguno};
    // The store keeps the count as a small whole number: outside 1 to 999 it is no count of guests.
    else if (!esNumero || personas < 1 || personas > 999)
        rechazo = {QStringLiteral("Falta el Numero de Personas"), IconoMensaje::Informacion, Foco::Personas};
    // With decimals ("2,5" is not read as 2) it is refused with the reason.
    else if (!cuenta.valido)
        rechazo = {cuenta.mensaje, IconoMensaje::Informacion, Foco::Personas};
    else if (cajas.mesa.isEmpty())
        rechazo = {QStringLiteral("Falta el Numero de la mesa"), IconoMensaje::Informacion, Foco::Mesa};
    else if (!cajas.fecha.isValid() || cajas.fecha < FechaSistemaDia)
        rechazo = {QStringLiteral("Fecha de la reserva no puede ser menor a la fecha del sistema"),
                   IconoMensaje::Exclamacion, Foco::Fecha};
    else {
        for (const auto& abono : abonos) {
            const NumeroTexto::ValorTecleado leido = leerAbono(abono.texto);
            // A box that holds no number is "0" by now; one the money rule refuses stops the save.
            if (!leido.valido && NumeroTexto::esNumero(abono.texto, false)) {
                rechazo = {leido.mensaje, IconoMensaje::Exclamacion, abono.foco};
                return false;
            }
        }
        return true;
    }
    return false;
}

double ReservasModelo::monto(const QString& texto)
{
    const NumeroTexto::ValorTecleado leido = leerAbono(texto);
    return leido.valido ? leido.valor : 0.0;
}

QString ReservasModelo::diaSemana(const QDate& fecha)
{
    static const char* const dias[] = {"Lunes ",   "Martes ", "Miercoles ", "Jueves ",
                                       "Viernes ", "Sabado ", "Domingo "};
    return fecha.isValid() ? QString::fromLatin1(dias[fecha.dayOfWeek() - 1]) : QString();
}

QString ReservasModelo::textoAbono(double monto)
{
    return NumeroTexto::escribir(monto, FacturacionDecimales ? 2 : 0);
}

DatosTercero ReservasModelo::tercero(const Cajas& cajas) const
{
    DatosTercero t = m_tercero;
    t.nombre = cajas.nombre;
    t.Telefono1 = cajas.telefono;
    t.cliente = true;
    return t;
}

bool ReservasModelo::guardar(Cajas& cajas, Rechazo& rechazo)
{
    normalizarAbonos(cajas);
    if (!validar(cajas, rechazo))
        return false;
    const int personas = NumeroTexto::leerEntero(cajas.personas);
    DAO_Reservas dao;
    if (m_editando) {
        dao.ModificarReserva(m_id, tercero(cajas), cajas.fecha, cajas.hora, personas, cajas.mesa,
                             cajas.detalles, false, monto(cajas.efectivo), monto(cajas.tarjeta),
                             monto(cajas.consignacion));
    } else {
        m_id = dao.RegistrarReserva(tercero(cajas), cajas.fecha, cajas.hora, personas, cajas.mesa,
                                    cajas.detalles, monto(cajas.efectivo), monto(cajas.tarjeta),
                                    monto(cajas.consignacion));
    }
    return true;
}

bool ReservasModelo::modificar(Cajas& cajas, Rechazo& rechazo)
{
    if (m_id <= 0)
        return false;
    normalizarAbonos(cajas);
    if (!validar(cajas, rechazo))
        return false;
    DAO_Reservas().ModificarReserva(m_id, tercero(cajas), cajas.fecha, cajas.hora,
                                    NumeroTexto::leerEntero(cajas.personas), cajas.mesa, cajas.detalles, true,
                                    monto(cajas.efectivo), monto(cajas.tarjeta), monto(cajas.consignacion));
    return true;
}

bool ReservasModelo::tieneAbono(const Cajas& cajas)
{
    // Any number typed counts here, even one a save would refuse: a deposit in doubt still stops a close.
    return NumeroTexto::leer(cajas.efectivo) + NumeroTexto::leer(cajas.tarjeta) +
               NumeroTexto::leer(cajas.consignacion) >
           0.0;
}

void ReservasModelo::cumplir(int idReserva)
{
    DAO_Reservas().Cumplir(idReserva, 0);
}

void ReservasModelo::anular(int idReserva, bool devolver)
{
    DAO_Reservas().Anular(idReserva, devolver);
}
