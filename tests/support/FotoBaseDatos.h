#pragma once

#include "foundation/db/clsConnAdmin.h"
#include "foundation/db/MotorBD.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Every row of every table of the database as it stands, to tell afterwards which rows a touch
// wrote: what a window stored is found where it landed, whatever store or setting took it.
class FotoBaseDatos
{
public:
    // One value written: its table and column, and the value as the engine gives it back (a
    // number column gives a number, a text column its text).
    struct Celda {
        QString tabla;
        QString columna;
        QVariant valor;
    };

    explicit FotoBaseDatos(clsConnAdmin& conexion)
    {
        const QString sql = conexion.motor() == MotorBD::SQLite
                                ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                 "AND name NOT LIKE 'sqlite_%'")
                                : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                                 "table_schema = current_schema() AND table_type = 'BASE TABLE'");
        const Recordset tablas = conexion.Query(sql);
        for (const QVariantList& t : tablas.filas()) {
            const QString tabla = t.value(0).toString();
            Tabla& foto = m_tablas[tabla];
            const Recordset filas = conexion.Query(QStringLiteral("SELECT * FROM \"%1\"").arg(tabla));
            foto.columnas = filas.columnas();
            for (const QVariantList& fila : filas.filas())
                foto.filas.insert(clave(fila), fila);
        }
    }

    // The values of the rows that are in `despues` and were not here: rows added and rows changed.
    QList<Celda> escritas(const FotoBaseDatos& despues) const
    {
        QList<Celda> r;
        for (auto t = despues.m_tablas.cbegin(); t != despues.m_tablas.cend(); ++t) {
            const Tabla antes = m_tablas.value(t.key());
            for (auto f = t->filas.cbegin(); f != t->filas.cend(); ++f) {
                if (antes.filas.contains(f.key()))
                    continue;
                for (int c = 0; c < f->size(); ++c)
                    r.append({t.key(), t->columnas.value(c), f->at(c)});
            }
        }
        return r;
    }

private:
    struct Tabla {
        QStringList columnas;
        QMultiHash<QString, QVariantList> filas; // by the whole row as text
    };
    static QString clave(const QVariantList& fila)
    {
        QStringList partes;
        for (const QVariant& v : fila)
            partes << (v.isNull() ? QStringLiteral("\x01") : v.toString());
        return partes.join(QChar(0x1f));
    }
    QHash<QString, Tabla> m_tablas;
};
