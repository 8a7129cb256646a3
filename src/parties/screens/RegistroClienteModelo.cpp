#include "parties/screens/RegistroClienteModelo.h"

#include "foundation/db/DatabaseError.h"
#include "parties/screens/ReglasTercero.h"
#include "settings/VariablesGlobales.h"

namespace
{
const QString kFormulario = QStringLiteral("dlgRegistroCliente");
const QString kTresBlancos = QStringLiteral("   ");

// The name must hold at least three words: the trimmed text split at every single blank, so two
// blanks in a row make an extra (empty) piece that counts.
bool tieneTresPalabras(const QString& nombre)
{
    const QString limpio = nombre.trimmed();
    return !limpio.isEmpty() && limpio.split(QLatin1Char(' ')).size() >= 3;
}
} // namespace

RegistroClienteModelo::Cajas RegistroClienteModelo::cargar(int idCliente)
{
    m_tercero = DatosTercero();
    try {
        if (idCliente != 0)
            m_tercero = m_dao.getTercero(idCliente);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), kFormulario);
    }
    Cajas c;
    if (m_tercero.nombre.isEmpty())
        return c;
    c.nombre = m_tercero.nombre + kTresBlancos;
    c.documento = m_tercero.IdDocumento + kTresBlancos;
    c.direccion = m_tercero.Direccion;
    c.telefono1 = m_tercero.Telefono1;
    c.telefono2 = m_tercero.Telefono2;
    c.mail = m_tercero.Mail;
    c.cupo = ReglasTercero::texto(m_tercero.Cupo);
    return c;
}

bool RegistroClienteModelo::cupoHabilitado()
{
    return CupoCrediticioClientes;
}

bool RegistroClienteModelo::guardar(const Cajas& cajas, Foco* foco)
{
    const auto rechazar = [&](const QString& texto, Foco caja) {
        ReglasTercero::advertir(texto);
        if (foco)
            *foco = caja;
        return false;
    };
    if (foco)
        *foco = Foco::Ninguno;
    if (!tieneTresPalabras(cajas.nombre))
        return rechazar(QStringLiteral("El nombre debe tener minimo 3 palabras"), Foco::Nombre);
    if (cajas.documento.isEmpty())
        return rechazar(ReglasTercero::kDocumentoNulo, Foco::Documento);

    // The texts go as typed; the store trims and upper-cases them.
    DatosTercero t = m_tercero;
    t.nombre = cajas.nombre;
    t.Direccion = cajas.direccion;
    t.Telefono1 = cajas.telefono1;
    t.Telefono2 = cajas.telefono2;
    t.IdDocumento = cajas.documento;
    t.Mail = cajas.mail;
    // With limits not in use the box cannot be typed in: the stored limit goes back unchanged.
    if (cupoHabilitado())
        t.Cupo = ReglasTercero::numero(cajas.cupo, 0.0);
    // The role goes with the same write, so the party is never stored without it.
    t.cliente = true;

    try {
        if (t.idTercero != 0) {
            if (!m_dao.Modificar(t)) {
                ReglasTercero::advertir(ReglasTercero::kModificacionFallida);
                return false;
            }
            m_tercero = t;
            ReglasTercero::informar(ReglasTercero::kModificacionCorrecta);
        } else {
            t.idTercero = m_dao.Registrar(t);
            if (t.idTercero <= 0) {
                ReglasTercero::advertir(ReglasTercero::kModificacionFallida);
                return false;
            }
            m_tercero = t;
            ReglasTercero::informar(ReglasTercero::kRegistroCorrecto);
        }
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdGrabar_Click"), kFormulario);
        return false;
    }
    return true;
}

bool RegistroClienteModelo::eliminar()
{
    if (esNuevo() || !ReglasTercero::preguntar(QStringLiteral("Desea Eliminar el tercero")))
        return false;
    try {
        const QString motivo = m_dao.Eliminar(m_tercero.idTercero);
        if (!motivo.isEmpty()) {
            ReglasTercero::advertir(motivo);
            return false;
        }
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdEliminar_Click"), kFormulario);
        return false;
    }
    ReglasTercero::informar(QStringLiteral("Registro Eliminado"));
    return true;
}
