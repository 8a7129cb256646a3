#pragma once

#include "support/FallaInsercion.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

// Data tests of the catalogue on the whole real schema (tax rows "Impuesto1" 19 %, "Impuesto2" 5 %,
// "Impuesto4" 0 % among the seed), simplified regime, restaurant mode, classification prefix of four
// characters with the classification 1001 in PUAB, and a user logged in.
class PruebaCatalogo : public PruebaEstacion
{
protected:
    PruebaCatalogo() : PruebaEstacion(QStringLiteral("2026-03-14")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        Regimen = "Simplificado";
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre("ANA");
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1001', 'PLATOS')");
    }
    void TearDown() override
    {
        UsuarioActual = clsUsuario();
        PruebaEstacion::TearDown();
    }

    // A product row written directly (no twin, nothing queued); categoria "" leaves it empty.
    void producto(const QString& codigo, const QString& nombre, double precio,
                  const QString& categoria = "PLATOS", const QVariant& impx = 1,
                  const QVariantList& precios = {})
    {
        QVariantList p{codigo, nombre, precio, categoria.isEmpty() ? QVariant() : QVariant(categoria), impx};
        for (int i = 0; i < 3; ++i)
            p << (i < precios.size() ? precios[i] : QVariant(QMetaType(QMetaType::Double)));
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX, Precio1, "
            "Precio2, Precio3, Negocio, Bloquear, ImpVr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'COCINA', 0, 0)",
            p);
    }
    // An ingredient row (its own parent unless one is given).
    void insumo(const QString& codigo, const QString& nombre, int inventario = 1, double cantidad = 1,
                double costo = 0, const QString& padre = QString(),
                const QString& categoria = "Materia Prima")
    {
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, Inventario, cantidad, Costo, Padre, Categoria, medida, "
            "EsProducto) VALUES (?, ?, ?, ?, ?, ?, ?, 'GRAMOS', 0)",
            {codigo, nombre, inventario, cantidad, costo, padre.isEmpty() ? codigo : padre, categoria});
    }
    void linea(const QString& producto, const QString& insumo, double cantidad, const QString& tipo = "FIJO",
               const QString& nombreInsumo = QString())
    {
        conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, tipo) "
                       "VALUES (?, ?, ?, ?, ?, 'GRAMOS', ?)",
                       {producto, insumo, "P" + producto,
                        nombreInsumo.isEmpty() ? "I" + insumo : nombreInsumo, cantidad, tipo});
    }
    int filas(const QString& sql, const QVariantList& p = {})
    {
        return conn().Query(sql, p).Fields(0).toInt();
    }
    QString valor(const QString& sql, const QVariantList& p = {})
    {
        Recordset rs = conn().Query(sql, p);
        return rs.Eof() ? QString("<ninguna>") : rs.texto(rs.FieldName(0));
    }
    // The outbox rows of a table code as "function:Campo1:Campo7" texts, in the order queued.
    QStringList salida(int tabla, const QString& campo = "Campo7")
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query(QString("SELECT Funcion, Campo1, %1 FROM COMUNICACIONES WHERE Tabla = ? "
                                      "ORDER BY id")
                                  .arg(campo),
                              {tabla});
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("Funcion") + ":" + rs.texto("Campo1") + ":" + rs.texto(campo);
        return r;
    }
    // Inserts into the table fail for rows whose column holds the value.
    void fallarInsercion(const QString& tabla, const QString& columna, const QString& valorFallido)
    {
        provocarFallaInsercion(conn(), tabla, QString("NEW.%1 = '%2'").arg(columna, valorFallido));
    }

    MessageRecorder mensajes;
};
