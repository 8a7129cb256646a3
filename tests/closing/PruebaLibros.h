#pragma once

#include "accounting/ComprobanteAutomaticoMapa.h"
#include "accounting/MantenimientoHistoria.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"
#include "closing/CierreDiario.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/Dao_Pw.h"

#include <QMap>
#include <QStringList>

#include <optional>
#include <string>

// The books closed days leave, on a new database of the common regime from 30/12/2025, the
// administrator at the register: each day closed by the day close, then its voucher and the
// accounting export read back account by account.
class PruebaLibros : public PruebaEstacion
{
protected:
    // Each account's debits less its credits, whole pesos.
    using Saldos = QMap<QString, qint64>;

    PruebaLibros() : PruebaEstacion(QStringLiteral("2025-12-30")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                       {FechaSistema});
        Reloj::fijar(QDateTime(QDate(2025, 12, 30), QTime(20, 0)));
        ajustes.setVariable("Regimen", "Comun");
        ajustar();
        ajustes.VariablesEntorno();
        ajustes.VariablesEntorno2();
        UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty());
    }
    void TearDown() override
    {
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }
    // The owner's further settings, before they are loaded.
    virtual void ajustar() {}
    // A supplier registered through the parties' store: its id.
    static int registrarProveedor(const QString& nombre, const QString& documento)
    {
        DatosTercero t;
        t.nombre = nombre;
        t.IdDocumento = documento;
        return DAO_Terceros().Registrar(t);
    }

    static std::string texto(const Saldos& s)
    {
        QStringList l;
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            l << it.key() + "=" + QString::number(it.value());
        return l.join(", ").toStdString();
    }

    void cerrar(bool final = true)
    {
        const CierreDiario::Resultado r = CierreDiario(final, {}, CierreDiario::Impresion{}).ejecutar();
        ASSERT_TRUE(r.exito) << r.error.toStdString() << " " << mensajes.textos().join("|").toStdString();
        // The next business day, as the program reads it from the rolled control row.
        DAO_XX0100().VariablesEntorno();
    }

    Saldos voucher(const QString& fecha)
    {
        Saldos s;
        for (Recordset rs = conn().Query("SELECT Codigo, Debito, Credito FROM Konta WHERE Fecha = ?", {fecha});
             !rs.Eof(); rs.MoveNext())
            s[rs.texto("Codigo").trimmed()] += qRound64(rs.numero("Debito") - rs.numero("Credito"));
        s.removeIf([](const auto& it) { return it.value() == 0; });
        return s;
    }
    // The export's rows of the range: each document's balance (debits less credits) and the
    // accounts' totals.
    struct Exportado {
        QMap<QString, qint64> descuadres;
        Saldos saldos;
        QStringList cuentasPorDocumento;
        // "<kind of document> <account>": the descriptions of its rows.
        QMap<QString, QStringList> descripciones;
    };
    Exportado exportar(const QString& desde, const QString& hasta)
    {
        Exportado e;
        Recordset rs = Dao_ConGen().getDatosComprobantes(desde, hasta);
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 v = qRound64(rs.numero("VALOR DE LA SECUENCIA")) *
                             (rs.texto("DÉBITO O CRÉDITO") == "D" ? 1 : -1);
            const QString documento = rs.texto("TIPO DE COMPROBANTE ") + " " + rs.texto("NÚMERO DE DOCUMENTO");
            e.descuadres[documento] += v;
            e.saldos[rs.texto("CUENTA CONTABLE")] += v;
            e.cuentasPorDocumento << documento + " " + rs.texto("CUENTA CONTABLE") + " " + QString::number(v);
            e.descripciones[rs.texto("TIPO DE COMPROBANTE ") + " " + rs.texto("CUENTA CONTABLE")]
                << rs.texto("DESCRIPCIÓN DE LA SECUENCIA");
        }
        e.saldos.removeIf([](const auto& it) { return it.value() == 0; });
        return e;
    }
    // The account map an owner enters for the voucher through it, on the accounts the close uses.
    void mapaDeCuentas()
    {
        const char* filas[][3] = {
            {"Compras y Gastos", "Efectivo", "110505001"},
            {"Compras y Gastos", "Tarjeta", "111005001"},
            {"Compras y Gastos", "Crédito", "220101001"},
            {"Proveedores", "Proveedores", "220101001"},
            {"Proveedores", "Efectivo", "110505001"},
            {"Proveedores", "Tarjeta", "111005001"},
            {"Propinas Efectivo", "Valor Recibido Efectivo", "110505001"},
            {"Propinas Efectivo", "Valor Recibido Efectivo", "237095001"},
            {"Propinas Tarjeta", "Valor Recibido Tarjeta", "111005001"},
            {"Ventas", "Total Ventas", "414015001"},
            {"Ventas Efectivo", "Efectivo", "110505001"},
            {"Ventas Tarjeta", "Tarjeta", "111005001"},
        };
        for (const auto& f : filas)
            conn().comando("INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES (?, ?, ?)",
                           {f[0], f[1], f[2]});
    }

    // The accounts of the voucher through the account map for a closed day, as it would write them for a
    // day its close did not post: the lines it computes from the day's documents, nothing written. The
    // lines balance. Nothing when the map voucher refuses the day.
    std::optional<Saldos> porMapa(const QDate& fecha)
    {
        if (conn().Query("SELECT 1 FROM XX0101 LIMIT 1").Eof())
            mapaDeCuentas();
        try {
            Saldos s;
            qint64 debitos = 0, creditos = 0;
            for (const LineaComprobanteMapa& l : ComprobanteAutomaticoMapa(conn()).calcular(fecha)) {
                EXPECT_EQ(l.linea.fecha, fecha);
                s[l.linea.codigo.trimmed()] += qRound64(l.linea.debito - l.linea.credito);
                debitos += qRound64(l.linea.debito);
                creditos += qRound64(l.linea.credito);
            }
            EXPECT_EQ(debitos, creditos);
            s.removeIf([](const auto& it) { return it.value() == 0; });
            return s;
        } catch (const MapaCuentasIncompleto& e) {
            ADD_FAILURE() << e.texto().toStdString();
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << e.what();
        }
        return std::nullopt;
    }
    // Each day's voucher through the account map holds, account by account, what `esperado` gives.
    void mapaComoElCierre(const QMap<QString, Saldos>& esperado)
    {
        for (auto dia = esperado.cbegin(); dia != esperado.cend(); ++dia) {
            SCOPED_TRACE(dia.key().toStdString());
            const std::optional<Saldos> mapa = porMapa(QDate::fromString(dia.key(), Qt::ISODate));
            ASSERT_TRUE(mapa);
            EXPECT_EQ(texto(*mapa), texto(dia.value()));
        }
    }
    // The month summary as it stands, row by row.
    QStringList resumenMes()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT Concepto, NombreProducto, Cantidad, Valor, Fecha FROM RVMes "
                                         "ORDER BY id");
             !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Concepto"), rs.texto("NombreProducto"), QString::number(rs.numero("Cantidad")),
                             QString::number(rs.numero("Valor")), rs.texto("Fecha")}
                     .join('|');
        return r;
    }
    // The month rebuild, run twice once the closes wrote a month's summary, leaves it as they wrote it.
    void reconstruirMesDosVeces()
    {
        const QStringList comoLoEscribioElCierre = resumenMes();
        ASSERT_FALSE(comoLoEscribioElCierre.isEmpty());
        for (int vez = 0; vez < 2; ++vez) {
            MantenimientoHistoria(conn(), [](const QString&) {}).ReconstruirRVMes();
            EXPECT_EQ(resumenMes(), comoLoEscribioElCierre) << "vez " << vez;
        }
    }
    qint64 entero(const QString& sql, const QVariantList& valores = {})
    {
        return qRound64(conn().Query(sql, valores).Fields(0).toDouble());
    }

    DAO_XX0100 ajustes;
    MessageRecorder mensajes;
};
