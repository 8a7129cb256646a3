#pragma once

#include "foundation/base/Reloj.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/Dao_ConGen.h"
#include "closing/CierreDiario.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/Dao_Pw.h"

#include <QMap>
#include <QStringList>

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
        }
        e.saldos.removeIf([](const auto& it) { return it.value() == 0; });
        return e;
    }
    qint64 entero(const QString& sql, const QVariantList& valores = {})
    {
        return qRound64(conn().Query(sql, valores).Fields(0).toDouble());
    }

    DAO_XX0100 ajustes;
    MessageRecorder mensajes;
};
