// Windows Hello for the lock; a host without it (or without the commands at all) simply never confirms.
import { helloAvailable as askAvailable, helloVerify as askVerify } from '../../host/commands';

const HELLO_REASON = 'Desbloquear Tavlo';

const falseOnFailure = (reply: Promise<boolean>) => reply.then((ok) => ok === true).catch(() => false);

export const helloAvailable = () => falseOnFailure(askAvailable());
export const helloVerify = () => falseOnFailure(askVerify(HELLO_REASON));
