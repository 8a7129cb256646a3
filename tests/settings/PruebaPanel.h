/*
 * Prepares a station database without settings or COMUNICACIONES rows, so that a test inserts the
 * rows it needs, loads the panel's model from them and reads the settings table back as text to
 * check what was stored.
 */
#pragma once

#include "settings/panel/ModeloConfiguracion.h"
#include "support/PruebaEstacion.h"

#include <QHash>

// The configuration panel on a whole database whose settings table starts empty.
class PruebaPanel : public PruebaEstacion
{
protected:
    PruebaPanel() : PruebaEstacion(QStringLiteral("2026-12-12")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        conn().comando("DELETE FROM XX0100");
        conn().comando("DELETE FROM COMUNICACIONES");
    }

    void fila(const QString& nombre, const QString& descripcion)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)", {nombre, descripcion});
    }
    // Every settings row as key → value; a key stored twice is reported as "<duplicada>".
    QHash<QString, QString> tabla()
    {
        QHash<QString, QString> t;
        for (Recordset rs = conn().Query("SELECT NOMBRE, DESCRIPCION FROM XX0100 ORDER BY Id"); !rs.Eof();
             rs.MoveNext()) {
            const QString clave = rs.texto("NOMBRE");
            t.insert(clave, t.contains(clave) ? QStringLiteral("<duplicada>") : rs.texto("DESCRIPCION"));
        }
        return t;
    }
    // The marker for a missing key keeps it apart from a row stored with an empty description.
    QString valor(const QString& clave) { return tabla().value(clave, QStringLiteral("<sin fila>")); }
    int cuenta(const QString& sql, const QVariantList& valores = {})
    {
        return conn().Query(sql, valores).Fields(0).toInt();
    }
    ModeloConfiguracion& cargado()
    {
        // A new model replaces the previous one, which is destroyed here, so a reference returned
        // by an earlier call must not be used afterwards.
        m_modelo = std::make_unique<ModeloConfiguracion>();
        m_modelo->cargar();
        return *m_modelo;
    }

private:
    std::unique_ptr<ModeloConfiguracion> m_modelo;
};
