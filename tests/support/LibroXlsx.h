/*
 * Loads a whole workbook in the constructor, after which the accessors only look up what was
 * stored. Each zip entry is first kept as text under its name; then the shared strings are parsed
 * into a list, and last the cells, whose string values are indexes into that list. A part that is
 * absent reads as empty text, so its parser stores nothing.
 */
#pragma once

#include "spreadsheets/LectorZip.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Reads back a workbook written by the program: the parts of the file as XML text, and the cells
// of its first sheet by their names ("B8"), with shared strings resolved and numbers told apart.
class LibroXlsx
{
public:
    struct Celda {
        QString valor; // the text, or the number as written in the file
        bool numero = false;
        QString formula;
    };

    explicit LibroXlsx(const QString& ruta)
    {
        LectorZip zip(ruta);
        abierto = zip.abierto();
        for (const QString& nombre : zip.nombres())
            m_partes.insert(nombre, QString::fromUtf8(zip.leer(nombre)));
        leerTextosCompartidos();
        leerCeldas();
    }

    QString parte(const QString& nombre) const { return m_partes.value(nombre); }
    QStringList partes() const { return m_partes.keys(); }
    bool hay(const QString& celda) const { return m_celdas.contains(celda); }
    // A name with no stored cell gives an empty text with numero false; hay() tells the two apart.
    Celda celda(const QString& nombre) const { return m_celdas.value(nombre); }
    QString texto(const QString& nombre) const { return m_celdas.value(nombre).valor; }
    // The cells of one sheet row, in the order they were written.
    QStringList fila(int numero) const { return m_filas.value(numero); }

    bool abierto = false;

private:
    void leerTextosCompartidos()
    {
        QXmlStreamReader xml(parte(QStringLiteral("xl/sharedStrings.xml")));
        QString actual;
        bool dentro = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                dentro = true;
                actual.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("t") && dentro) {
                // One entry may hold several text runs: "To" and "tal" add up to "Total".
                actual += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                // Added even when empty, since cells refer to an entry by its position.
                m_compartidos << actual;
                dentro = false;
            }
        }
    }

    void leerCeldas()
    {
        QXmlStreamReader xml(parte(QStringLiteral("xl/worksheets/sheet1.xml")));
        QString nombre, tipo;
        Celda celda;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
                nombre = xml.attributes().value(QLatin1String("r")).toString();
                tipo = xml.attributes().value(QLatin1String("t")).toString();
                celda = Celda();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("f")) {
                celda.formula = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
                const QString v = xml.readElementText();
                if (tipo == QLatin1String("s")) {
                    // The position counts from zero: "2" gives the third string, and one out of
                    // range an empty text.
                    celda.valor = m_compartidos.value(v.toInt());
                } else {
                    celda.valor = v;
                    celda.numero = tipo.isEmpty() || tipo == QLatin1String("n");
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                // A cell with neither value nor formula, such as one that only carries a style, is
                // not stored, so hay() is false for it.
                if (celda.valor.isEmpty() && celda.formula.isEmpty())
                    continue;
                m_celdas.insert(nombre, celda);
                // Skips the column letters: for "AB12" i stops at 2 and the name goes under row
                // 12.
                int i = 0;
                while (i < nombre.size() && nombre[i].isLetter())
                    ++i;
                m_filas[nombre.mid(i).toInt()] << nombre;
            }
        }
    }

    QHash<QString, QString> m_partes;
    QStringList m_compartidos;
    QHash<QString, Celda> m_celdas;
    QHash<int, QStringList> m_filas;
};
