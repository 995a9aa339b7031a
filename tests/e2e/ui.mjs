// Finds page elements by what a user sees (texts, labels) and works them through the driver: real clicks and keys.
import { writeFileSync } from 'node:fs';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
export const KEY = { ctrl: '\uE009', release: '\uE000', backspace: '\uE003', tab: '\uE004', escape: '\uE00C' };

// In-page lookups every script below may use; `scope` is an element or the document.
const LOOKUPS = `
const text = (e) => e.textContent.replace(/\\s+/g, ' ').trim();
const button = (scope, name) =>
  [...scope.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === name || text(b) === name);
const field = (scope, name) => {
  const labelled = scope.querySelector(\`[aria-label="\${name}"]\`);
  if (labelled) return labelled;
  const label = [...scope.querySelectorAll('label')].find((l) => text(l).replace(/ \\*$/, '') === name);
  return label ? document.getElementById(label.htmlFor) : null;
};
const row = (content) => [...document.querySelectorAll('tbody tr')].find((r) => r.textContent.includes(content));
const dialog = (title) => [...document.querySelectorAll('[role=dialog]')]
  .find((d) => document.getElementById(d.getAttribute('aria-labelledby'))?.textContent === title);
// A closed list stays in the page, out of sight.
const option = (name) =>
  [...document.querySelectorAll('[role=option]')].find((o) => text(o) === name && o.getClientRects().length > 0);
`;

/** The value of `expression` in the page, with the lookups above in scope. */
export const read = (session, expression) => session.execute(`${LOOKUPS}\nreturn ${expression};`);

let failures = 0;

// A failed wait leaves a picture of the window and says what the page showed, so a failure on CI explains itself.
async function failWithPage(session, message) {
  const shot = `/tmp/tavlo-e2e-failure-${process.pid}-${++failures}.png`;
  await screenshot(session, shot).catch(() => {});
  const shown = await read(session, 'document.body.innerText').catch(() => '(the page could not be read)');
  throw new Error(`${message}\nscreenshot: ${shot}\npage text:\n${String(shown).slice(0, 2000)}`);
}

/** Waits until `expression` gives something (an element, a true test) and returns it. */
export const find = (session, expression, timeoutMs = 15000) =>
  session.waitFor(`${LOOKUPS}\nreturn ${expression};`, timeoutMs).catch((error) => failWithPage(session, error.message));

// Why a user could not click the element now ('' when they could): out of sight, disabled, or under something else.
const CLICKABLE = `
const element = arguments[0];
if (!element.isConnected) return 'gone from the page';
// As the driver does before a click: bring it into view, also inside a scrolling dialog.
element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
const box = element.getBoundingClientRect();
if (box.width === 0 || box.height === 0) return 'not visible';
if (element.disabled || element.getAttribute('aria-disabled') === 'true') return 'disabled';
const x = box.left + box.width / 2;
const y = box.top + box.height / 2;
const top = document.elementFromPoint(x, y);
if (top && (top === element || element.contains(top))) return '';
return 'covered by ' + (top ? top.outerHTML.slice(0, 300) : 'nothing');
`;

/** Clicks like a user: once the element is visible, enabled and nothing covers it. */
export async function click(session, element, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  let reported = '';
  for (;;) {
    const blocked = await session.execute(CLICKABLE, [element]);
    if (!blocked) break;
    // Said once per reason: a run that passes still shows what a click had to wait for.
    if (blocked !== reported) console.error(`click waits: ${(reported = blocked).slice(0, 200)}`);
    if (Date.now() > deadline) await failWithPage(session, `could not click: ${blocked}`);
    await new Promise((r) => setTimeout(r, 50));
  }
  return session.request('POST', `/session/${session.id}/element/${element[ELEMENT]}/click`, {});
}

/** Types `keys` into an element one key after the other, as a user would. */
export const sendKeys = (session, element, keys) =>
  session.request('POST', `/session/${session.id}/element/${element[ELEMENT]}/value`, { text: keys });

/** Replaces a field's text by typing, then leaves the field as a user would, with Tab. */
export async function typeInto(session, element, value) {
  await click(session, element);
  // One request per step: keys sent together can outrun the page's redraw of the controlled field.
  for (const keys of [`${KEY.ctrl}a${KEY.release}${KEY.backspace}`, value, KEY.tab]) await sendKeys(session, element, keys);
}

/** Presses and releases one key wherever the focus is, e.g. pressKey(session, KEY.escape). */
export const pressKey = (session, key) =>
  session.request('POST', `/session/${session.id}/actions`, {
    actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }],
  });

/** A PNG of the page once the latest changes are painted. */
export async function screenshot(session, path) {
  await session.executeAsync(
    'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));');
  const png = await session.request('GET', `/session/${session.id}/screenshot`);
  writeFileSync(path, Buffer.from(png, 'base64'));
}

/** Calls a host command from the page, as the front end's bridge does. */
export const invoke = (session, command, args = {}) =>
  session.executeAsync(
    `const [command, args, done] = arguments;
     window.__TAVLO_IPC__.invoke(command, args).then((value) => done({ value }), (error) => done({ error }));`,
    [command, args],
  );

// A notification leaves by itself after a few seconds, which a loaded machine can take just to hand control back
// from a file chooser: the page keeps the title and text of every notification shown since this was called.
const RECORD_NOTICES = `
if (!window.__noticesShown) {
  window.__noticesShown = [];
  const flat = (element) => (element?.textContent ?? '').replace(/\\s+/g, ' ').trim();
  const note = () => {
    for (const root of document.querySelectorAll('.mantine-Notification-root')) {
      const notice = { title: flat(root.querySelector('.mantine-Notification-title')), text: flat(root) };
      if (!window.__noticesShown.some((shown) => shown.text === notice.text)) window.__noticesShown.push(notice);
    }
  };
  new MutationObserver(note).observe(document.body, { childList: true, subtree: true, characterData: true });
  note();
}`;

/** Starts keeping the notifications the page shows (until the page is loaded again). */
export const recordNotices = (session) => session.execute(RECORD_NOTICES);

/** An expression: a notification titled `title` has shown since recordNotices. */
export const noticeShown = (title) =>
  `(window.__noticesShown ?? []).some((notice) => notice.title === ${JSON.stringify(title)})`;

/** The texts of the notifications shown since recordNotices, one a line. */
export const shownNotices = (session) =>
  read(session, '(window.__noticesShown ?? []).map((notice) => notice.text).join("\\n")');
