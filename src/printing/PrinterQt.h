#pragma once

#include "foundation/base/Printer.h"

#include <QFont>
#include <QPageLayout>

#include <memory>

class QPainter;
class QPrinter;

// The program's printer: a printer of the station by its device name (the default printer for an
// empty name), or a PDF file written at the given path.
class PrinterQt : public Printer
{
public:
    explicit PrinterQt(const QString& nombreImpresora = QString(),
                       QPageLayout::Orientation orientacion = QPageLayout::Portrait);
    static std::unique_ptr<PrinterQt> pdf(const QString& ruta,
                                          QPageLayout::Orientation orientacion = QPageLayout::Portrait);
    ~PrinterQt() override;

    // Paper of the documents to come (a roll is a narrow page); margins in millimetres.
    void setPapel(const QPageSize& tamano, const QMarginsF& margenes);

    bool iniciarDocumento(const QString& titulo) override;
    bool terminarDocumento() override;
    void nuevaPagina() override;
    int anchoPagina() const override;
    int altoPagina() const override;
    void setFuente(const QString& nombre, double puntos, bool negrita = false, bool cursiva = false) override;
    int anchoTexto(const QString& texto) const override;
    int altoLinea() const override;
    void texto(int x, int y, const QString& texto) override;
    void linea(int x1, int y1, int x2, int y2) override;
    void imagen(int x, int y, int ancho, int alto, const QImage& imagen) override;

private:
    double aDispositivo(int twips) const;
    int aTwips(double unidades) const;

    std::unique_ptr<QPrinter> m_impresora;
    std::unique_ptr<QPainter> m_pintor;
    QFont m_fuente;
};
