#pragma once

#include <QString>

class QImage;

// A page printer as the program's printouts see it: a document of pages, text written at a place
// in the current font, straight lines, a new page, and the end of the document, which hands
// everything to the printer. Places and sizes are in twips (1440 to the inch) from the top-left
// corner of the printable area. The program's implementation is PrinterQt; tests use a recorder.
class Printer
{
public:
    virtual ~Printer() = default;

    // Starts a document; false (and nothing printed) when the printer cannot be used.
    virtual bool iniciarDocumento(const QString& titulo) = 0;
    // Sends the document to the printer; false when it could not be finished.
    virtual bool terminarDocumento() = 0;
    virtual void nuevaPagina() = 0;

    // The printable area of a page.
    virtual int anchoPagina() const = 0;
    virtual int altoPagina() const = 0;

    // The font of the texts written from now on.
    virtual void setFuente(const QString& nombre, double puntos, bool negrita = false, bool cursiva = false) = 0;
    // Width of a text, and height of a line, in the current font.
    virtual int anchoTexto(const QString& texto) const = 0;
    virtual int altoLinea() const = 0;

    // Writes one line of text with its top-left corner at (x, y).
    virtual void texto(int x, int y, const QString& texto) = 0;
    virtual void linea(int x1, int y1, int x2, int y2) = 0;
    // Draws a picture scaled into the rectangle whose top-left corner is (x, y).
    virtual void imagen(int x, int y, int ancho, int alto, const QImage& imagen) = 0;
};
