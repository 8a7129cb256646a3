-- The account map a new database starts with: every row the voucher through the map asks for, on
-- the accounts the day close posts. The owner may change any account; rows of one concept are read
-- in Registro order (tips: first the drawer or the bank, then what is owed on).
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Compras y Gastos', 'Efectivo', '110505001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Compras y Gastos', 'Tarjeta', '111005001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Compras y Gastos', 'Crédito', '220101001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Proveedores', 'Efectivo', '110505001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Proveedores', 'Tarjeta', '111005001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Propinas Efectivo', 'Valor Recibido Efectivo', '110505001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Propinas Efectivo', 'Valor Recibido Efectivo', '237095001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Propinas Tarjeta', 'Valor Recibido Tarjeta', '111005001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Propinas Tarjeta', 'Valor Recibido Tarjeta', '237095001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Ventas', 'Total Ventas', '414015001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Ventas Efectivo', 'Efectivo', '110505001');
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES ('Ventas Tarjeta', 'Tarjeta', '111005001');
