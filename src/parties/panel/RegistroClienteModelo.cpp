#include "parties/panel/RegistroClienteModelo.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "parties/AccesoFilas.h"
#include "parties/panel/ReglasTercero.h"
#include "settings/VariablesGlobales.h"

namespace
{
const QString kFormulario = QStringLiteral("dlgRegistroCliente");

// The name must hold at least three words: the trimmed text split at every single blank, so two
// blanks in a row make an extra (empty) word that counts.
bool tieneTresPalabras(const QString& nombre)
{
    const QString limpio = nombre.trimmed();
    return !limpio.isEmpty() && limpio.split(QLatin1Char(' ')).size() >= 3;
}
} // namespace

RegistroClienteModelo::Cajas RegistroClienteModelo::cargar(int idCliente)
{
    m_tercero = ReglasTercero::leer(m_dao, idCliente, kFormulario);
    Cajas c;
    if (m_tercero.nombre.isEmpty())
        return c;
    static_cast<ReglasTercero::Contacto&>(c) = ReglasTercero::contactoDe(m_tercero);
    c.cupo = ReglasTercero::texto(m_tercero.Cupo);
    return c;
}

bool RegistroClienteModelo::cupoHabilitado()
{
    return CupoCrediticioClientes;
}

bool RegistroClienteModelo::guardar(const Cajas& cajas, Foco* foco)
{
    if (foco)
        *foco = Foco::Ninguno;
    if (!tieneTresPalabras(cajas.nombre))
        return ReglasTercero::rechazar(QStringLiteral("El nombre debe tener minimo 3 palabras"), Foco::Nombre,
                                       foco);
    if (cajas.documento.isEmpty())
        return ReglasTercero::rechazar(ReglasTercero::kDocumentoNulo, Foco::Documento, foco);

    DatosTercero t = m_tercero;
    ReglasTercero::ponerContacto(cajas, t);
    // With limits not in use the box cannot be typed in: the stored limit goes back unchanged. The
    // limit is pesos: "500,000" is not five hundred; an empty box is no limit.
    if (cupoHabilitado()) {
        const NumeroTexto::ValorTecleado cupo =
            cajas.cupo.trimmed().isEmpty()
                ? NumeroTexto::ValorTecleado{true, 0.0, QString()}
                : NumeroTexto::leerValor(cajas.cupo, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Dinero));
        if (!cupo.valido)
            return ReglasTercero::rechazar(QStringLiteral("Cupo creditos: ") + cupo.mensaje, Foco::Cupo, foco);
        t.Cupo = AccesoFilas::centavos(cupo.valor);
    }
    // The role goes with the same write, so the party is never stored without it.
    t.cliente = true;

    if (!ReglasTercero::guardar(m_dao, t, kFormulario))
        return false;
    m_tercero = t;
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
