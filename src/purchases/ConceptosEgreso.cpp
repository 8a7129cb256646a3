/*
 * Holds the state behind editing one expense concept: Buscar decides whether the name is new or
 * stored, ElegirClase and ElegirCuenta move the account, and Grabar writes according to that mode.
 * Buscar has to come first, since without it Grabar finds no concept in hand and writes nothing.
 * The number in m_cuenta may be a mere class; m_elegida tells whether it is an account the user
 * picked.
 */
#include "purchases/ConceptosEgreso.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/RegistroInventar.h"
#include "purchases/CuentaEgreso.h"
#include "settings/VariablesGlobales.h"

namespace
{

void errorPantalla(const DatabaseError& e, const char* procedimiento)
{
    ModuleMsg::MensajeSimple(Errores::texto(e.code(), e.text(), QString::fromLatin1(procedimiento),
                                            QStringLiteral("Formulario"), QStringLiteral("DialogEgresos")),
                             NombreEstablecimiento, IconoMensaje::Critico);
}

void faltaSubcuenta()
{
    ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar una sub-cuenta"),
                             QStringLiteral("Error en los datos"), IconoMensaje::Informacion);
}

} // namespace

bool ConceptosEgreso::Buscar(const QString& nombre, Consulta& consulta)
{
    RegistroInventar r;
    // The read comes before any member is touched, so a failure returns with mode, account and
    // stored code unchanged, and with `consulta` as the caller passed it.
    try {
        r = DAO_Inventar().getInventar(nombre.toUpper());
    } catch (const DatabaseError& e) {
        errorPantalla(e, "Buscar");
        return false;
    }
    // A concept never inherits the account picked for the one before.
    m_cuenta = 0;
    m_elegida = false;
    consulta = Consulta();
    if (r.idrg != 0) {
        m_modo = Modo::Modificando;
        m_codigoGuardado = r.codigo;
        consulta.encontrado = true;
        consulta.nombre = r.nombre;
        consulta.tipo = r.tipo;
        consulta.cuentaPuc = r.cuentaPuc;
    } else {
        m_modo = Modo::Nuevo;
        m_codigoGuardado = 0;
        consulta.nombre = nombre;
    }
    return true;
}

int ConceptosEgreso::ElegirClase(const QString& tipo, const QString& nombre)
{
    QString guardado;
    // These three names have a fixed class, so the database is asked for other types alone. If
    // that read fails, `guardado` stays empty and the class becomes 9.
    if (tipo != QLatin1String("ACTIVOS") && tipo != QLatin1String("GASTOS") &&
        tipo != QLatin1String("PATRIMONIO")) {
        try {
            guardado = QString::number(DAO_Inventar().getInventar(nombre.toUpper()).codigo);
        } catch (const DatabaseError& e) {
            errorPantalla(e, "ComboTipoGasto_Click");
        }
    }
    const int clase = CuentaEgreso::ClaseCuenta(tipo, guardado);
    m_cuenta = clase;
    // A class is no account to save under: with the flag cleared, Grabar refuses a new concept and
    // keeps the code of a stored one until ElegirCuenta succeeds.
    m_elegida = false;
    return clase;
}

bool ConceptosEgreso::ElegirCuenta(const QString& codigo)
{
    if (!CuentaEgreso::EsSubcuenta(codigo)) {
        faltaSubcuenta();
        return false;
    }
    m_cuenta = codigo.trimmed().toLongLong();
    m_elegida = true;
    return true;
}

bool ConceptosEgreso::Grabar(const QString& nombre, const QString& tipo)
{
    RegistroInventar r;
    r.tipo = tipo;
    r.Filtro = 0;
    try {
        switch (m_modo) {
        case Modo::Nuevo: {
            if (!m_elegida) {
                faltaSubcuenta();
                return false;
            }
            // A picked 519595 is stored as 519595001; a nine-digit account goes in unchanged.
            r.codigo = CuentaEgreso::CodigoAGuardar(m_cuenta).toLongLong();
            r.nombre = nombre.toUpper();
            DAO_Inventar inventar;
            inventar.RegistrarEgreso(r);
            // The writer tells its own failures; only a row really there is announced.
            if (inventar.getInventar(r.nombre).idrg == 0)
                return false;
            ModuleMsg::MensajeSimple(QStringLiteral("Regsitro de Inventario Correcto"),
                                     QStringLiteral("Confirmacion de Registro"), IconoMensaje::Ninguno);
            break;
        }
        case Modo::Modificando:
            r.nombre = nombre;
            r.porcion = QStringLiteral("UNIDAD");
            r.medida = QStringLiteral("UNIDAD");
            r.cantidadmedida = 1;
            // The stored code bypasses CodigoAGuardar, so editing a concept without picking an
            // account does not lengthen a short code.
            r.codigo = m_elegida ? CuentaEgreso::CodigoAGuardar(m_cuenta).toLongLong() : m_codigoGuardado;
            r.StockMin = 0;
            r.StockMax = 0;
            DAO_Inventar().ModificarInventar(r);
            break;
        case Modo::Ninguno:
        case Modo::Grabado:
            ModuleMsg::MensajeSimple(QStringLiteral("faltan  datos no hay registro"), NombreEstablecimiento,
                                     IconoMensaje::Ninguno);
            break;
        }
    } catch (const DatabaseError& e) {
        errorPantalla(e, "ButtonGrabar_Click");
        return false;
    }
    // Ends the edit: a further Grabar writes nothing until Buscar puts a concept in hand again.
    m_modo = Modo::Grabado;
    return true;
}
