#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// A banner with a short instruction in large white letters on an orange tab hanging from the top
// edge. Once shown or resized it raises TiempoCumplido every 5 seconds; it never hides itself.
class CltAviso : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit CltAviso(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // The banner shows the new text the next time it is shown.
    void setCaption(const QString& caption);

    // Tests shorten the interval; the program keeps 5000 ms.
    void setIntervalo(int milisegundos);

signals:
    void TiempoCumplido();
    void PropiedadCambiada(const QString& nombre);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void arrancar();

    QLabel* lblAviso;
    QTimer* trmOculta;
    QString m_caption;
};
