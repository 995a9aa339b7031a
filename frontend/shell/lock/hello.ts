// Windows Hello for the lock; a host without it (or without the commands at all) simply never confirms.
import { getHost } from '../../host/host';

const HELLO_REASON = 'Desbloquear Tavlo';

const falseOnFailure = (reply: Promise<boolean>) => reply.then((ok) => ok === true).catch(() => false);

export const helloAvailable = () => falseOnFailure(getHost().commands.helloAvailable());
export const helloVerify = () => falseOnFailure(getHost().commands.helloVerify(HELLO_REASON));
