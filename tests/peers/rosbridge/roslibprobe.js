// Asks a rosbridge server what a web page using roslib, the protocol's usual
// JavaScript client, asks: the nodes, the services, a service's type and its
// request and response details, services named relative to the root
// namespace, an algorithm manager's classes and configuration, and a service
// that does not exist. Prints one JSON line per answer: {step, ok, value}.
//
//   node roslibprobe.js URL MANAGER CLASS
// (roslib is found through NODE_PATH.)

const ROSLIB = require('roslib');

const [url, manager, algoClass] = process.argv.slice(2);
const ros = new ROSLIB.Ros({url});

function print(step, ok, value) {
  process.stdout.write(JSON.stringify({step, ok, value}) + '\n');
}

function ask(step, call) {
  return new Promise((resolve) => {
    call(
      (value) => {
        print(step, true, value);
        resolve(value);
      },
      (error) => {
        print(step, false, error);
        resolve(undefined);
      });
  });
}

function service(name, serviceType, args) {
  const client = new ROSLIB.Service({ros, name, serviceType});
  return (done, failed) => client.callService(new ROSLIB.ServiceRequest(args), done, failed);
}

async function probe() {
  await ask('nodes', (done, failed) => ros.getNodes(done, failed));
  await ask('services', (done, failed) => ros.getServices(done, failed));
  const type = await ask('service_type',
                         (done, failed) => ros.getServiceType(manager + '/get_config', done, failed));
  await ask('request_details', (done, failed) => ros.getServiceRequestDetails(type, done, failed));
  await ask('response_details', (done, failed) => ros.getServiceResponseDetails(type, done, failed));
  await ask('relative_nodes', service('rosapi/nodes', 'rosapi/Nodes', {}));
  await ask('classes', service(manager.replace(/^\//, '') + '/list_available_plugins',
                               'algo_manager_msgs/srv/ListAvailablePlugins', {}));
  await ask('config', service(manager + '/get_config', type, {algo_class: algoClass}));
  await ask('missing', service('/no_such_node/no_such_service', 'std_srvs/srv/Trigger', {}));
}

ros.on('error', (error) => {
  print('connection', false, String(error && error.message ? error.message : error));
  process.exit(1);
});
ros.on('connection', () => {
  probe().then(() => {
    ros.close();
    process.exit(0);
  });
});
