/* What the lists of facts leave out: the home nation, and the province of every place abroad. */

INSERT INTO TSta_Stati (iStaId, sStaLDesc, sStaCodice, sStaIstat, sStaCittLDesc, sStaCittSDesc, iLocked)
VALUES (1, 'ITALIA', 'IT', '100', 'ITALIANA', 'IT', 1);

INSERT INTO TSrpc (iSrpcId, iStaId, iLocked) VALUES (1, 1, 1);

INSERT INTO TPro_Province (iProId, sProDesc, sProSigla, iLocked) VALUES (20000, 'ESTERO', 'EE', 1);
