#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Offers the compaction of a database that has grown too large: stops the synchroniser so that
// nothing else holds the file, compacts, and tells the program to end (accepted) on success.
class dlgCompactarBd : public QDialog
{
    Q_OBJECT
public:
    explicit dlgCompactarBd(QWidget* parent = nullptr);

    // -1 compacts; any other value repairs, which a file of ours never needs (see cmdAceptar).
    int TipoProceso = -1;
    // The synchroniser's executable; at start-up the settings are not loaded, so the default applies.
    QString nombreSincronizador = QStringLiteral("SincronizadorBrivanta.exe");

    bool CompactarBase();
    bool RepararBd();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void cmdAceptar_Click();
    bool compactarArchivo(const QString& procedimiento, const QString& mensajeExito);

    QLabel* lblText;
    QLabel* imgBd;
    QPushButton* cmdAceptar;
};
