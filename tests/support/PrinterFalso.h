#pragma once

#include "foundation/base/Printer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>

// A printer that keeps what is printed: each page's texts with their places and fonts, its lines,
// and whether the document was started and ended. Letters are 100 twips wide per 10 points, so
// that layouts can be checked without fonts; a line is 20 twips per point high.
class PrinterFalso : public Printer
{
public:
    struct Texto {
        int x = 0;
        int y = 0;
        QString texto;
        bool negrita = false;
        double puntos = 0;
        bool cursiva = false;
    };
    struct Imagen {
        int x = 0, y = 0, ancho = 0, alto = 0;
    };
    struct Pagina {
        QList<Texto> textos;
        int lineas = 0;
        QList<Imagen> imagenes;
    };

    explicit PrinterFalso(int ancho = 14400, int alto = 10800) : m_ancho(ancho), m_alto(alto) {}

    bool iniciarDocumento(const QString& titulo) override
    {
        if (!disponible)
            return false;
        documento = titulo;
        iniciado = true;
        paginas = {Pagina()};
        return true;
    }
    bool terminarDocumento() override
    {
        terminado = iniciado;
        return terminado;
    }
    void nuevaPagina() override { paginas.append(Pagina()); }
    int anchoPagina() const override { return m_ancho; }
    int altoPagina() const override { return m_alto; }
    void setFuente(const QString&, double puntos, bool negrita, bool cursiva) override
    {
        m_puntos = puntos;
        m_negrita = negrita;
        m_cursiva = cursiva;
    }
    int anchoTexto(const QString& texto) const override
    {
        return static_cast<int>(texto.size() * m_puntos * 10);
    }
    int altoLinea() const override { return static_cast<int>(m_puntos * 20); }
    void texto(int x, int y, const QString& texto) override
    {
        if (!paginas.isEmpty())
            paginas.last().textos.append({x, y, texto, m_negrita, m_puntos, m_cursiva});
    }
    void linea(int, int, int, int) override
    {
        if (!paginas.isEmpty())
            ++paginas.last().lineas;
    }
    void imagen(int x, int y, int ancho, int alto, const QImage&) override
    {
        if (!paginas.isEmpty())
            paginas.last().imagenes.append({x, y, ancho, alto});
    }

    // The page's texts as lines: texts at the same height, left to right, joined by " | ".
    QStringList lineas(int pagina) const
    {
        QMap<int, QList<Texto>> porAltura;
        for (const Texto& t : paginas.value(pagina).textos)
            porAltura[t.y].append(t);
        QStringList r;
        for (auto& fila : porAltura) {
            std::sort(fila.begin(), fila.end(), [](const Texto& a, const Texto& b) { return a.x < b.x; });
            QStringList partes;
            for (const Texto& t : fila)
                partes << t.texto;
            r << partes.join(QStringLiteral(" | "));
        }
        return r;
    }

    bool disponible = true;
    bool iniciado = false;
    bool terminado = false;
    QString documento;
    QList<Pagina> paginas;

private:
    int m_ancho;
    int m_alto;
    double m_puntos = 10;
    bool m_negrita = false;
    bool m_cursiva = false;
};
