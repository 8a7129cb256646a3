INSERT INTO Comandas (NombreProducto, Cantidad, Valor, Fecha, idFactura, IdProducto, idComandServer) VALUES ('Registro de Control', 1, 0, '@TODAY@', 1, 1, 1);
