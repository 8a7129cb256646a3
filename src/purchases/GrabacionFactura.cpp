#include "purchases/GrabacionFactura.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/FacturaCompra.h"
#include "purchases/ImpresionEgresos.h"
#include "purchases/RetencionesCompra.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <QStringList>
#include <cmath>

namespace
{

const QString kCompras = QStringLiteral("Compras y Gastos");

void aviso(const QString& texto, IconoMensaje icono)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono);
}

// A withholding input: not a number counts 0.
double retencion(const QString& texto)
{
    bool ok = false;
    const double v = NumeroTexto::leer(texto, &ok);
    return ok ? v : 0.0;
}

} // namespace

QString GrabacionFactura::CuentaRetencion(double tasaRteFte)
{
    if (std::abs(tasaRteFte - 0.035) < 1e-12)
        return QStringLiteral("236540001");
    if (std::abs(tasaRteFte - 0.015) < 1e-12)
        return QStringLiteral("236540002");
    return QStringLiteral("236540003");
}

GrabacionFactura::Resultado GrabacionFactura::GrabarFactura(const FacturaCompra& f)
{
    m_neto = 0.0;
    if (f.numero.isEmpty())
        return Resultado::SinNumero;

    // Every named line is checked before anything stored is touched.
    struct Valores {
        const FacturaCompra::Linea* linea;
        double base, total, cantidad;
    };
    QList<Valores> lineas;
    QStringList malas;
    for (const FacturaCompra::Linea& l : f.lineas) {
        if (l.nombre.isEmpty())
            continue;
        // A line given free by the supplier may cost 0; nothing a supplier sells costs less.
        NumeroTexto::ReglaValor importe;
        importe.admiteCero = true;
        const NumeroTexto::ValorTecleado base = NumeroTexto::leerValor(l.base, importe);
        const NumeroTexto::ValorTecleado total = NumeroTexto::leerValor(l.total, importe);
        const NumeroTexto::ValorTecleado cantidad = NumeroTexto::leerValor(l.cantidad);
        const Valores v{&l, base.valor, total.valor, cantidad.valor};
        if (!base.valido || !total.valido || !cantidad.valido)
            malas << l.nombre;
        lineas << v;
    }
    if (!malas.isEmpty()) {
        aviso(QStringLiteral("No se grabó la factura: revise %1 (cantidad mayor que 0, base y total con "
                             "valores numéricos no negativos).")
                  .arg(malas.join(QStringLiteral(", "))),
              IconoMensaje::Exclamacion);
        return Resultado::LineasInvalidas;
    }

    try {
        if (DAO_CxPg().ExisteFacturaProveedor(f.numero, f.proveedor.idTercero)) {
            aviso(QStringLiteral("La factura %1 de %2 ya fue pagada; no se puede modificar.")
                      .arg(f.numero, f.proveedor.nombre.trimmed()),
                  IconoMensaje::Exclamacion);
            return Resultado::FacturaCancelada;
        }

        const double reteIca = retencion(f.reteIca);
        const double reteFuente = retencion(f.reteFuente);
        const QString cuenta = CuentaRetencion(f.tasaRteFte);
        double neto = 0.0;

        Transaccion tr(*ConexionBD);
        DatosTercero proveedor = f.proveedor;
        proveedor.proveedor = true;
        DAO_Terceros().Modificar(proveedor);
        DAO_ComanCyG cyg;
        cyg.EliminarFacturaProveedor(f.numero, proveedor.idTercero);
        DAO_CxPg().EliminarCompra(f.numero, proveedor.idTercero);
        auto registrar = [&](const QString& codigo, const QString& nombre, double base, double total,
                             double cantidad, const QString& impuesto, const QString& medida,
                             const QString& codigoC) {
            // The checks above leave the posting no reason to refuse; a refusal all the same
            // undoes the whole save rather than store half an invoice.
            if (cyg.RegistrarCyG(proveedor, codigo, nombre, base, total, cantidad, f.especie,
                                 proveedor.nombre, f.numero, impuesto, medida, codigoC) != 0)
                throw DatabaseError(0, QStringLiteral("La línea %1 no se pudo registrar").arg(nombre));
        };
        for (const Valores& v : lineas) {
            const FacturaCompra::Linea& l = *v.linea;
            registrar(l.codigo, l.nombre, v.base, v.total, v.cantidad, l.impuesto, l.medida, l.codigoC);
            neto += v.total;
        }
        // A withholding row is minus the amount withheld and carries no tax of its own (base and
        // total alike); the ICA goes on its own account, the withholding at source on the rate's.
        if (reteIca > 0.0) {
            registrar(QStringLiteral("0"), RetencionesCompra::kIca, -reteIca, -reteIca, 1, QStringLiteral("0"),
                      QString(), RetencionesCompra::kCuentaIca);
            neto -= reteIca;
        }
        if (reteFuente > 0.0) {
            registrar(QStringLiteral("0"), RetencionesCompra::kFuente, -reteFuente, -reteFuente, 1,
                      QStringLiteral("0"), QString(), cuenta);
            neto -= reteFuente;
        }
        if (f.especie == QStringLiteral("Crédito"))
            DAO_CxPg().RegistrarCredito(proveedor.idTercero, UsuarioActual.nombre(), neto, kCompras,
                                        QStringLiteral("ND"), f.numero, 0, QString());
        tr.commit();
        m_neto = neto;
    } catch (const DatabaseError& e) {
        aviso(Errores::texto(e.code(), e.text(), QStringLiteral("GrabarFactura"),
                             QStringLiteral("Formulario"), QStringLiteral("DialogCyG")),
              IconoMensaje::Critico);
        return Resultado::Fallido;
    }

    // The screen closes after the save: the user is always told that the purchase was stored,
    // with the offer of its receipt when the business prints purchase notifications.
    const QString correcto = QStringLiteral("Registro de compra correcto");
    if (std::abs(m_neto) >= 0.005 && ImprimirNotificacionesCompras) {
        if (ModuleMsg::MensajeSimple(correcto + QStringLiteral("\n\rDesea imprimir un recibo de compra"),
                                     NombreEstablecimiento, IconoMensaje::Pregunta,
                                     BotonesMensaje::SiNo) == RespuestaMensaje::Si)
            if (ImpresionEgresos* impresion = ImpresionEgresos::destino())
                impresion->ReciboCompra(f.numero, f.proveedor.idTercero, false);
    } else {
        aviso(correcto, IconoMensaje::Informacion);
    }
    return Resultado::Grabado;
}
